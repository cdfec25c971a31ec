#pragma once
// A shape: a rectangle, square, oval, circle or rounded rectangle drawn on its container.

#include "forms/Control.h"

namespace corvex::forms {

constexpr int vbShapeRectangle = 0;
constexpr int vbShapeSquare = 1;
constexpr int vbShapeOval = 2;
constexpr int vbShapeCircle = 3;
constexpr int vbShapeRoundedRectangle = 4;
constexpr int vbShapeRoundedSquare = 5;

constexpr int vbFSSolid = 0;
constexpr int vbFSTransparent = 1;

class Shape final : public Control {
public:
    Shape(Form& form, std::string name, int index = -1)
        : Control(form, Kind::Shape, std::move(name), index,
                  {vbWindowText, vbWindowBackground, false}) {}

    // The original's Shape property (a member may not share the class's name).
    Property<int> ShapeKind{*this, Prop::Shape, vbShapeRectangle};
    Property<Color> BorderColor{*this, Prop::BorderColor, vbWindowText};
    Property<int> BorderWidth{*this, Prop::BorderWidth, 1};
    Property<int> BorderStyle{*this, Prop::BorderStyle, 1}; // 0: no border
    Property<Color> FillColor{*this, Prop::FillColor, vbBlack};
    Property<int> FillStyle{*this, Prop::FillStyle, vbFSTransparent};
    Property<int> BackStyle{*this, Prop::BackStyle, 0}; // 0 transparent, 1 BackColor
};

} // namespace corvex::forms
