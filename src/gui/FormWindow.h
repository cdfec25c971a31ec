#pragma once
// The Qt window of one form: a main window with the form's menu bar and a client area that
// holds one widget per control at its place in twips. It follows every change of the form
// and its controls (Form::observeAll) and writes the user's actions back: moves and resizes
// of the window, minimising, the close box (Unload, which may refuse), focus, clicks, typing.
//
// The window lives as long as its form stays with the host; it must go before the form does.

#include "forms/Form.h"

#include <QMainWindow>
#include <QPalette>
#include <QPointer>
#include <QWindow>

#include <chrono>
#include <functional>
#include <map>
#include <memory>

namespace corvex::gui {

class ControlView;
class MenuBinder;

class FormWindow final : public QMainWindow {
public:
    explicit FormWindow(forms::Form& form);
    ~FormWindow() override;

    forms::Form& form() const { return form_; }
    // The widget of a control; nullptr for controls without one (menus, the file dialog).
    QWidget* widgetOf(const forms::Control& control) const;
    QAction* actionOf(const forms::Control& menuItem) const;
    QWidget* client() const { return client_; }
    // The size of the client area (below the menu bar) the form's size gives, in pixels.
    QSize clientSize() const;

    // Whether page tab of a tab control is the one shown: selected, and not hidden.
    bool tabShown(const forms::Control& tabControl, int tab) const;
    // The current page of a tab control changed: show the controls of that page only.
    void pageChanged(const forms::Control& tabControl);
    // Orders the focus chain as the form's tab order.
    void orderTabs();
    // When the window last became the active one (never: the clock's epoch).
    std::chrono::steady_clock::time_point activatedAt() const { return activatedAt_; }
    // Whether the window belongs to another one (a dialog window for the desktop, which keeps
    // it above its owner) or stands on its own (a normal top-level window).
    void setOwned(bool owned);
    // The desktop's colours, from which the controls' system colours come.
    QPalette basePalette() const;
    // The program moved the focus to control.
    void focus(const forms::Control& control);
    // The program hides a control's widget. It keeps the window's focus, in the active window
    // and in one behind it, so that a control shown again before the program waits (a buffer
    // view hidden while it is written) still has it and no control hears of a focus it never
    // had; when the program waits and the control is still hidden, the focus goes on to the
    // next control in tab order, as Qt moves it.
    void hideControl(QWidget& widget);
    // The program enables or disables a control's widget. A control that has its window's
    // focus keeps it while it is disabled, as on the desktop the windows were designed for: the
    // window holds the focus itself meanwhile (no other control takes the keys, and activating
    // the window gives none of them the focus), and the control gets it back when it is enabled
    // again, in the active window and in one behind another, unless the user or the program
    // moved the focus meanwhile. So the operation lock leaves the focus where the user had it.
    void enableControl(QWidget& widget, bool enabled);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void build();
    void changed(forms::Control& control, forms::Prop prop, int item);
    void formChanged(forms::Prop prop);
    void placeWindow();
    int menuHeight() const;
    void applyBorder();
    ControlView* view(const forms::Control& control) const;
    // Follows the window's focus, in the active window or another: Qt tells a window's own
    // focus changes through its native window only.
    void watchFocus();
    void focusMoved();
    // The focus goes on from a widget that stayed hidden.
    void passFocusFromHidden();
    // The focus goes to the control after (or before) from in tab order; false when none
    // takes it.
    bool passFocusOn(QWidget& from, bool next = true);
    // While the program disables the window or its controls: the window keeps the focus of a
    // control that loses it, to give it back when the control is enabled.
    void disabling(bool enabled, const std::function<void()>& change);
    // The window takes the focus itself for the disabled control it remembers.
    void holdFocus();
    void giveBackFocus();
    QWidget* parentFor(const forms::Control& control) const;

    forms::Form& form_;
    QWidget* client_;
    std::unique_ptr<MenuBinder> menus_;
    std::map<const forms::Control*, std::unique_ptr<ControlView>> views_;
    int observer_ = 0;
    QPointer<QWindow> focusWatched_;
    bool owned_ = false;
    std::chrono::steady_clock::time_point activatedAt_;
    bool placing_ = false;   // the window is being placed from the model
    bool hiding_ = false;    // a control is being hidden: its focus stays
    bool disabling_ = false; // a control is being enabled or disabled
    // The widget that had the window's focus when it was disabled; the window holds the focus
    // for it meanwhile.
    QPointer<QWidget> disabledFocus_;
    bool writingBack_ = false; // the model is told where the user put the window
    template <class F> void writeBack(F f) {
        writingBack_ = true;
        f();
        writingBack_ = false;
    }
};

} // namespace corvex::gui
