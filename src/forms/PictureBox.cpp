#include "forms/PictureBox.h"

#include <algorithm>

namespace corvex::forms {

void PictureBox::Cls() {
    drawing_.clear();
    notify(Prop::Drawing, -1);
}

void PictureBox::Line(double x1, double y1, double x2, double y2, std::optional<Color> color,
                      LineKind kind) {
    drawing_.push_back({kind, x1, y1, x2, y2, color.value_or(ForeColor())});
    notify(Prop::Drawing, static_cast<int>(drawing_.size()) - 1);
}

int PictureBox::borderTwips() const {
    // A 3-D border is 2 px wide, a flat one 1 px (15 twips a pixel).
    if (BorderStyle() == 0)
        return 0;
    return Appearance() == 1 ? 30 : 15;
}

int PictureBox::ScaleWidth() const {
    return std::max(0, Width() - 2 * borderTwips());
}

int PictureBox::ScaleHeight() const {
    return std::max(0, Height() - 2 * borderTwips());
}

bool PictureBox::propertyWritten(Prop id, bool changed) {
    Control::propertyWritten(id, changed);
    if (id == Prop::BackColor)
        Cls();
    return true;
}

void PictureBox::resetState() {
    Control::resetState();
    Cls();
}

} // namespace corvex::forms
