#pragma once
// A command button. A button with a picture shows the picture above its caption; a
// graphical-style button shows its BackColor. Click comes from the widget's own click, so
// the keyboard (Space, the "&" access key) presses it too. Enter in its window presses a
// Default button, Escape a Cancel button.

#include "forms/CommandButton.h"
#include "gui/ControlView.h"

#include <QAbstractButton>
#include <QShortcut>

namespace corvex::gui {

class ButtonView final : public ControlView {
public:
    ButtonView(forms::CommandButton& button, FormWindow& window);

protected:
    bool update(forms::Prop prop, int item) override;
    void refreshKind() override;
    std::optional<CaptionRoom> captionRoom() const override;

private:
    forms::CommandButton& button_;
    QAbstractButton* widget_;
    QShortcut* escape_; // owned by the widget
    QShortcut* enter_;  // owned by the widget
};

} // namespace corvex::gui
