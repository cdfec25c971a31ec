#pragma once
// A line control: drawn from (X1, Y1) to (X2, Y2) of its container. Its widget covers just the
// line's bounding box and lets the mouse through to what lies beneath.

#include "forms/Line.h"
#include "gui/ControlView.h"

namespace corvex::gui {

class LineView final : public ControlView {
public:
    LineView(forms::Line& line, FormWindow& window);

    void updateGeometry() override;

protected:
    bool update(forms::Prop prop, int item) override;
    void refreshKind() override;

private:
    forms::Line& line_;
};

} // namespace corvex::gui
