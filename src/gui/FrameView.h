#pragma once
// A frame: a captioned border that holds other controls at places relative to its corner.

#include "forms/Frame.h"
#include "gui/ControlView.h"

#include <QGroupBox>

namespace corvex::gui {

class FrameView final : public ControlView {
public:
    FrameView(forms::Frame& frame, FormWindow& window);

protected:
    bool update(forms::Prop prop, int item) override;
    void refreshKind() override;
    bool clicksFromMouse() const override { return true; }
    std::optional<CaptionRoom> captionRoom() const override;

private:
    forms::Frame& frame_;
    QGroupBox* widget_;
};

} // namespace corvex::gui
