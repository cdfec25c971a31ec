#pragma once
// A frame: a captioned border that holds other controls (their Container).

#include "forms/Control.h"

namespace corvex::forms {

class Frame final : public Control {
public:
    Frame(Form& form, std::string name, int index = -1)
        : Control(form, Kind::Frame, std::move(name), index, {vbButtonText, vbButtonFace, false}) {}

    Property<int> BorderStyle{*this, Prop::BorderStyle, 1}; // 0: no border
};

} // namespace corvex::forms
