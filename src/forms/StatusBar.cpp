#include "forms/StatusBar.h"

namespace corvex::forms {

StatusBar::StatusBar(Form& form, std::string name, int index)
    : Control(form, Kind::StatusBar, std::move(name), index, {vbButtonText, vbButtonFace, false}) {
    panels_.resize(static_cast<std::size_t>(PanelCount()));
}

bool StatusBar::valid(int index) const {
    return index >= 1 && index <= static_cast<int>(panels_.size());
}

std::string StatusBar::panelText(int index) const {
    return valid(index) ? panels_[static_cast<std::size_t>(index - 1)].text : std::string();
}

int StatusBar::panelWidth(int index) const {
    return valid(index) ? panels_[static_cast<std::size_t>(index - 1)].width : 0;
}

void StatusBar::setItem(int index, const std::string& text) {
    if (!valid(index) || panels_[static_cast<std::size_t>(index - 1)].text == text)
        return;
    panels_[static_cast<std::size_t>(index - 1)].text = text;
    notify(Prop::PanelText, index);
}

void StatusBar::setItem(int index, int width) {
    if (!valid(index) || width < 0 || panels_[static_cast<std::size_t>(index - 1)].width == width)
        return;
    panels_[static_cast<std::size_t>(index - 1)].width = width;
    notify(Prop::PanelWidth, index);
}

bool StatusBar::propertyWritten(Prop id, bool changed) {
    if (id == Prop::Panels) {
        if (PanelCount() < 1)
            return false;
        panels_.resize(static_cast<std::size_t>(PanelCount()));
    }
    return Control::propertyWritten(id, changed);
}

void StatusBar::resetState() {
    Control::resetState();
    panels_.assign(static_cast<std::size_t>(PanelCount()), {});
    notify(Prop::Panels);
}

} // namespace corvex::forms
