#pragma once
// A picture box: a drawing surface and a container. The drawing is kept as a list of
// operations in the box's inner coordinates (twips from the inner top-left corner), so a
// renderer can paint it at any time. Cls and a write of BackColor clear the drawing, as in
// the original. Picture names an image the renderer resolves.
//
// Observers: Prop::Drawing with the index of the operation added, -1 after the drawing was
// cleared.

#include "forms/Control.h"

#include <optional>
#include <vector>

namespace corvex::forms {

enum class LineKind { Line, Box, FilledBox };

struct DrawOp {
    LineKind kind = LineKind::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Color color = vbBlack;
    bool operator==(const DrawOp&) const = default;
};

class PictureBox final : public Control {
public:
    PictureBox(Form& form, std::string name, int index = -1)
        : Control(form, Kind::PictureBox, std::move(name), index,
                  {vbButtonText, vbButtonFace, true}) {}

    Property<std::string> Picture{*this, Prop::Picture};
    Property<bool> AutoRedraw{*this, Prop::AutoRedraw, false};
    Property<int> BorderStyle{*this, Prop::BorderStyle, 1};
    Property<int> Appearance{*this, Prop::Appearance, 1};

    void Cls();
    // Line (x1, y1)-(x2, y2), color[, B | BF]; without a colour in ForeColor.
    void Line(double x1, double y1, double x2, double y2, std::optional<Color> color = {},
              LineKind kind = LineKind::Line);

    // Inner drawing size in twips (the box less its border).
    int ScaleWidth() const;
    int ScaleHeight() const;

    const std::vector<DrawOp>& drawing() const { return drawing_; }

    bool propertyWritten(Prop id, bool changed) override;
    void resetState() override;

private:
    int borderTwips() const;
    std::vector<DrawOp> drawing_;
};

} // namespace corvex::forms
