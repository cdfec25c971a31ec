#pragma once
// Picture boxes (a surface with the model's drawing operations, and a container) and shapes.

#include "forms/PictureBox.h"
#include "forms/Shape.h"
#include "gui/ControlView.h"

namespace corvex::gui {

class PictureBoxView final : public ControlView {
public:
    PictureBoxView(forms::PictureBox& box, FormWindow& window);

protected:
    bool update(forms::Prop prop, int item) override;
    void refreshKind() override;
    bool clicksFromMouse() const override { return true; }
};

class ShapeView final : public ControlView {
public:
    ShapeView(forms::Shape& shape, FormWindow& window);

protected:
    bool update(forms::Prop prop, int item) override;
    void refreshKind() override;
};

} // namespace corvex::gui
