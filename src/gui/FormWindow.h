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
    // The program enables or disables a control's widget. Qt moves the focus on from a widget
    // disabled while it has it; in a window behind another, where the user cannot have moved
    // it, the focus comes back when the widget is enabled again, unless the program moved it
    // meanwhile or the window was activated. So activating the window raises no GotFocus of a
    // control the user did not choose (the operation lock disables and enables the buttons).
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
    QWidget* parentFor(const forms::Control& control) const;

    forms::Form& form_;
    QWidget* client_;
    std::unique_ptr<MenuBinder> menus_;
    std::map<const forms::Control*, std::unique_ptr<ControlView>> views_;
    int observer_ = 0;
    QPointer<QWindow> focusWatched_;
    bool placing_ = false;   // the window is being placed from the model
    bool hiding_ = false;    // a control is being hidden: its focus stays
    bool disabling_ = false; // a control is being enabled or disabled
    // The widget that had the focus of the window behind another when it was disabled.
    QPointer<QWidget> disabledFocus_;
    bool writingBack_ = false; // the model is told where the user put the window
    template <class F> void writeBack(F f) {
        writingBack_ = true;
        f();
        writingBack_ = false;
    }
};

} // namespace corvex::gui
