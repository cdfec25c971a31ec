#pragma once
// A text box. Writing a different Text raises Change (a user's typing is such a write).
// MaxLength limits what the user types, as in the original; the program's own writes are
// kept whole (a renderer must not cut them).

#include "forms/Control.h"

namespace corvex::forms {

class TextBox final : public Control {
public:
    TextBox(Form& form, std::string name, int index = -1)
        : Control(form, Kind::TextBox, std::move(name), index,
                  {vbWindowText, vbWindowBackground, true}) {}

    Property<int> MaxLength{*this, Prop::MaxLength, 0}; // 0: no limit
    Property<int> Alignment{*this, Prop::Alignment, vbLeftJustify};
    Property<bool> Locked{*this, Prop::Locked, false}; // read-only for the user
    Property<bool> MultiLine{*this, Prop::MultiLine, false};
    Property<int> ScrollBars{*this, Prop::ScrollBars, 0};
    Property<int> BorderStyle{*this, Prop::BorderStyle, 1};
    Property<int> IMEMode{*this, Prop::IMEMode, vbIMEModeNoControl};
    Property<std::string> PasswordChar{*this, Prop::PasswordChar};
    // Selection in characters.
    Property<int> SelStart{*this, Prop::SelStart, 0};
    Property<int> SelLength{*this, Prop::SelLength, 0};

    std::function<void()> onChange;

    bool propertyWritten(Prop id, bool changed) override {
        Control::propertyWritten(id, changed);
        if (id == Prop::Text && changed) {
            SelStart.assign(0);
            SelLength.assign(0);
            fire(onChange);
        }
        return true;
    }
};

} // namespace corvex::forms
