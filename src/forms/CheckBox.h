#pragma once
// A check box. Value 0 unchecked, 1 checked, 2 grey. Writing a different Value raises Click
// (a user's tick is such a write), as the original does.

#include "forms/Control.h"

namespace corvex::forms {

constexpr int vbUnchecked = 0;
constexpr int vbChecked = 1;
constexpr int vbGrayed = 2;

class CheckBox final : public Control {
public:
    CheckBox(Form& form, std::string name, int index = -1)
        : Control(form, Kind::CheckBox, std::move(name), index,
                  {vbButtonText, vbButtonFace, true}) {}

    Property<int> Value{*this, Prop::Value, vbUnchecked};
    Property<int> Alignment{*this, Prop::Alignment, vbLeftJustify};
    Property<int> Style{*this, Prop::Style, 0};

    // A user's click: ticks or unticks the box (which raises Click).
    void press() override {
        if (usable())
            Value = Value == vbChecked ? vbUnchecked : vbChecked;
    }

    bool propertyWritten(Prop id, bool changed) override {
        if (id == Prop::Value && (Value() < vbUnchecked || Value() > vbGrayed))
            return false;
        Control::propertyWritten(id, changed);
        if (id == Prop::Value && changed)
            fire(onClick);
        return true;
    }
};

} // namespace corvex::forms
