#pragma once
// An option button. Setting Value to true clears the other option buttons of its group (the
// option buttons of the same container and tab) and raises Click.

#include "forms/Control.h"

namespace corvex::forms {

class OptionButton final : public Control {
public:
    OptionButton(Form& form, std::string name, int index = -1)
        : Control(form, Kind::OptionButton, std::move(name), index,
                  {vbButtonText, vbButtonFace, true}) {}

    Property<bool> Value{*this, Prop::Value, false};
    Property<int> Alignment{*this, Prop::Alignment, vbLeftJustify};
    Property<int> Style{*this, Prop::Style, 0};

    // A user's click: selects this option.
    void press() override {
        if (usable())
            Value = true;
    }

    // The option an arrow key moves to: the next (or previous) option of the group in tab
    // order that can be used, round the group's end; itself when the group has no other.
    OptionButton& neighbour(bool next);

    bool propertyWritten(Prop id, bool changed) override;

private:
    bool sameGroup(const Control& other) const;
};

} // namespace corvex::forms
