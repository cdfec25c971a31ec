#pragma once
// The widget of one control of a window, bound both ways: the model's changes reach the
// widget through update(), the user's actions become property writes and events of the model.
//
// The base class keeps what every control has (place, size, enabled, visible, font, colours,
// tool tip) and turns mouse, key and focus events of the widget into the control's events;
// each kind adds its own properties and actions.

#include "forms/Control.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <optional>

class QKeyEvent;
class QShortcutEvent;

namespace corvex::gui {

class FormWindow;

class ControlView : public QObject {
public:
    ControlView(forms::Control& control, QWidget* widget, FormWindow& window);
    ~ControlView() override;

    forms::Control& control() const { return control_; }
    QWidget* widget() const { return widget_; }

    // Reads every property of the control into the widget.
    void refresh();
    // One property changed in the model.
    void changed(forms::Prop prop, int item);
    // Shown when the control and the page of its tab control are.
    void updateVisibility();
    // The widget's place; a kind placed by other properties than Left/Top/Width/Height
    // (a line by its end points) places itself.
    virtual void updateGeometry();
    // The control that has its window's focus changed, in the active window or another.
    virtual void windowFocusMoved() {}

protected:
    // A property of the kind; returns false for one the kind does not draw itself.
    virtual bool update(forms::Prop prop, int item) = 0;
    // Every property of the kind.
    virtual void refreshKind() = 0;
    // Kinds whose widget has no click of its own (labels, frames, pictures) raise Click from
    // the mouse; buttons and boxes raise it from their widget's own signal.
    virtual bool clicksFromMouse() const { return false; }
    // The caption the kind draws and the room its widget gives it, whatever the font; kinds
    // without a caption of their own (text boxes, lists, grids) have none. The caption's
    // font is fitted to it.
    struct CaptionRoom {
        QString text;
        QSize room;
    };
    virtual std::optional<CaptionRoom> captionRoom() const { return {}; }
    // The control's font, fitted to its caption's room.
    void applyFont();
    void applyTabStop();
    void applyColors();
    // Runs f with changes coming from the model: widget signals raised meanwhile are ignored.
    template <class F> void fromModel(F f) {
        const bool was = syncing_;
        syncing_ = true;
        f();
        syncing_ = was;
    }
    bool syncing() const { return syncing_; }
    FormWindow& window() const { return window_; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The access key of a button's caption: the focus, then the click.
    bool pressByAccessKey(const QShortcutEvent& shortcut);
    // KeyPress of the model: a handler may drop the key (0) or type another one.
    bool filterKeyPress(const QKeyEvent& key);

    forms::Control& control_;
    QPointer<QWidget> widget_;
    FormWindow& window_;
    bool syncing_ = false;
    bool replaying_ = false;
};

} // namespace corvex::gui
