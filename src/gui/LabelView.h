#pragma once
// A label: its caption drawn with the label's alignment, border and background.

#include "forms/Label.h"
#include "gui/ControlView.h"

#include <QLabel>

namespace corvex::gui {

class LabelView final : public ControlView {
public:
    LabelView(forms::Label& label, FormWindow& window);

protected:
    bool update(forms::Prop prop, int item) override;
    void refreshKind() override;
    bool clicksFromMouse() const override { return true; }
    std::optional<CaptionRoom> captionRoom() const override;

private:
    bool oneLine() const;
    void applyLook();
    forms::Label& label_;
    QLabel* widget_;
};

} // namespace corvex::gui
