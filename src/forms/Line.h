#pragma once
// A line drawn on its container from (X1, Y1) to (X2, Y2), in twips; a decoration or a
// separator. Left, Top, Width and Height are not used.

#include "forms/Control.h"

namespace corvex::forms {

class Line final : public Control {
public:
    Line(Form& form, std::string name, int index = -1)
        : Control(form, Kind::Line, std::move(name), index,
                  {vbWindowText, vbWindowBackground, false}) {}

    Property<int> X1{*this, Prop::X1, 0};
    Property<int> Y1{*this, Prop::Y1, 0};
    Property<int> X2{*this, Prop::X2, 0};
    Property<int> Y2{*this, Prop::Y2, 0};
    Property<Color> BorderColor{*this, Prop::BorderColor, vbWindowText};
    Property<int> BorderWidth{*this, Prop::BorderWidth, 1};
    Property<int> BorderStyle{*this, Prop::BorderStyle, 1}; // 0 none, 1 solid, 2 dash, 3 dot
};

} // namespace corvex::forms
