#pragma once
// A command button. A button with a picture shows the picture above its caption; a
// graphical-style button shows its BackColor. Click comes from the widget's own click, so
// the keyboard (Space, the "&" access key) presses it too, and so does Enter while it has the
// focus. Otherwise Enter in its window presses a Default button and Escape a Cancel button,
// also one that is never shown, unless the control with the focus takes the key itself (an
// open drop-down list): those keys belong to the window, not to the button's widget, which Qt
// gives no shortcut while it is hidden. The button that Enter would press is drawn as the
// default one: the button with the focus, else the Default button.

#include "forms/CommandButton.h"
#include "gui/ControlView.h"

#include <QAbstractButton>
#include <QShortcut>

#include <memory>

namespace corvex::gui {

class ButtonView final : public ControlView {
public:
    ButtonView(forms::CommandButton& button, FormWindow& window);
    ~ButtonView() override;

protected:
    bool update(forms::Prop prop, int item) override;
    void refreshKind() override;
    void windowFocusMoved() override { showDefaultLook(); }
    std::optional<CaptionRoom> captionRoom() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showDefaultLook();

    forms::CommandButton& button_;
    QAbstractButton* widget_;
    // Of the window; they go with the button.
    std::unique_ptr<QShortcut> escape_;
    std::unique_ptr<QShortcut> enter_;
};

} // namespace corvex::gui
