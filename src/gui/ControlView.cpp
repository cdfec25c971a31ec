#include "gui/ControlView.h"

#include "gui/Colors.h"
#include "gui/Fonts.h"
#include "gui/FormWindow.h"
#include "gui/KeyCodes.h"
#include "gui/Text.h"
#include "gui/Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcutEvent>
#include <array>

namespace corvex::gui {

using forms::Prop;

ControlView::ControlView(forms::Control& control, QWidget* widget, FormWindow& window)
    : control_(control), widget_(widget), window_(window) {
    widget_->installEventFilter(this);
}

ControlView::~ControlView() = default;

void ControlView::refresh() {
    fromModel([&] {
        updateGeometry();
        applyColors();
        widget_->setToolTip(qs(control_.ToolTipText()));
        widget_->setEnabled(control_.Enabled());
        applyTabStop();
        refreshKind();
        applyFont();
        updateVisibility();
    });
}

void ControlView::changed(Prop prop, int item) {
    if (widget_ == nullptr)
        return;
    fromModel([&] {
        if (update(prop, item)) {
            if (prop == Prop::Caption || prop == Prop::Width || prop == Prop::Height)
                applyFont(); // the caption or its room changed
            return;
        }
        switch (prop) {
        case Prop::Left:
        case Prop::Top:
            updateGeometry();
            break;
        case Prop::Width:
        case Prop::Height:
            updateGeometry();
            applyFont();
            break;
        case Prop::Visible:
            updateVisibility();
            break;
        case Prop::Enabled:
            window_.enableControl(*widget_, control_.Enabled());
            break;
        case Prop::FontName:
        case Prop::FontSize:
        case Prop::FontBold:
        case Prop::FontItalic:
        case Prop::FontUnderline:
            applyFont();
            break;
        case Prop::ForeColor:
        case Prop::BackColor:
            applyColors();
            break;
        case Prop::ToolTipText:
            widget_->setToolTip(qs(control_.ToolTipText()));
            break;
        case Prop::TabStop:
            applyTabStop();
            break;
        case Prop::TabIndex:
            window_.orderTabs();
            break;
        default:
            break;
        }
    });
}

void ControlView::updateGeometry() {
    widget_->setGeometry(px(control_.Left()), px(control_.Top()), std::max(0, px(control_.Width())),
                         std::max(0, px(control_.Height())));
}

void ControlView::updateVisibility() {
    bool shown = control_.Visible();
    const forms::Control* container = control_.Container();
    if (shown && container != nullptr && container->kind() == forms::Kind::TabControl)
        shown = window_.tabShown(*container, control_.containerTab());
    if (shown)
        widget_->setVisible(true);
    else
        window_.hideControl(*widget_);
}

void ControlView::applyTabStop() {
    // A control without TabStop still takes the focus from a click, not from Tab.
    if (widget_->focusPolicy() & Qt::ClickFocus)
        widget_->setFocusPolicy(control_.TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
}

void ControlView::applyFont() {
    QFont font = qtFont(control_);
    if (const auto caption = captionRoom())
        font = fittedFont(font, caption->text, caption->room);
    widget_->setFont(font);
}

void ControlView::applyColors() {
    QPalette palette = window_.basePalette();
    const QColor fore = qtColor(control_.ForeColor(), palette);
    const QColor back = qtColor(control_.BackColor(), palette);
    // A disabled control keeps the desktop's grey text, as the original greys it.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, fore);
        palette.setColor(QPalette::Inactive, role, fore);
    }
    if (!forms::isSystemColor(control_.BackColor()))
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(role, back);
    widget_->setPalette(palette);
}

bool ControlView::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* source = qobject_cast<QWidget*>(watched);
        const QPoint at = source != nullptr ? source->mapTo(widget_, mouse->position().toPoint())
                                            : mouse->position().toPoint();
        const float x = static_cast<float>(twips(at.x()));
        const float y = static_cast<float>(twips(at.y()));
        const int shift = vbShift(mouse->modifiers());
        if (event->type() == QEvent::MouseMove) {
            forms::fire(control_.onMouseMove, vbButtons(mouse->buttons()), shift, x, y);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            forms::fire(control_.onMouseUp, vbButton(mouse->button()), shift, x, y);
            if (clicksFromMouse() && mouse->button() == Qt::LeftButton &&
                widget_->rect().contains(at))
                control_.press();
        } else {
            forms::fire(control_.onMouseDown, vbButton(mouse->button()), shift, x, y);
            if (event->type() == QEvent::MouseButtonDblClick && control_.usable())
                forms::fire(control_.onDblClick);
        }
        return false;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        if (watched != widget_)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        int keyCode = vbKeyCode(key->key());
        const int shift = vbShift(key->modifiers());
        if (event->type() == QEvent::KeyRelease) {
            if (keyCode != 0)
                forms::fire(control_.onKeyUp, keyCode, shift);
            return false;
        }
        if (keyCode != 0) {
            forms::fire(control_.onKeyDown, keyCode, shift);
            if (keyCode == 0)
                return true;
        }
        return filterKeyPress(*key);
    }
    case QEvent::FocusIn:
        if (watched == widget_ && !syncing())
            control_.SetFocus();
        return false;
    case QEvent::Shortcut:
        return watched == widget_ && pressByAccessKey(*static_cast<QShortcutEvent*>(event));
    default:
        return false;
    }
}

bool ControlView::pressByAccessKey(const QShortcutEvent& shortcut) {
    // The only shortcut a button's widget takes is the access key of its caption. Pressed, the
    // key moves the focus to the button before its click, as the mouse does, so that the
    // control that had the focus hears of it (its LostFocus stores what was typed into it)
    // before the button's Click runs. Qt itself would click without moving the focus. An access
    // key that several controls share only moves the focus, which Qt does.
    auto* button = qobject_cast<QAbstractButton*>(widget_.data());
    if (button == nullptr || shortcut.isAmbiguous())
        return false;
    if (button->focusPolicy() & Qt::ClickFocus)
        button->setFocus(Qt::ShortcutFocusReason);
    button->click();
    return true;
}

bool ControlView::filterKeyPress(const QKeyEvent& key) {
    if (!control_.onKeyPress || replaying_)
        return false;
    const int typed = vbKeyAscii(key);
    if (typed == 0)
        return false;
    int keyAscii = typed;
    control_.onKeyPress(keyAscii);
    if (keyAscii == typed)
        return false;
    if (keyAscii != 0) {
        // The handler changed the key: the widget gets the key it asked for instead.
        QKeyEvent replacement(
            QEvent::KeyPress, qtKeyOfAscii(keyAscii), key.modifiers(),
            QString::fromUcs4(std::array{static_cast<char32_t>(keyAscii)}.data(), 1));
        replaying_ = true;
        QCoreApplication::sendEvent(widget_, &replacement);
        replaying_ = false;
    }
    return true;
}

} // namespace corvex::gui
