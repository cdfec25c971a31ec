#include "gui/ButtonView.h"

#include "gui/FormWindow.h"
#include "gui/KeyCodes.h"
#include "gui/Text.h"

#include <QApplication>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

namespace corvex::gui {

using forms::Prop;

namespace {

// The program's own pictures for the picture names of the windows.
QIcon pictureIcon(const std::string& name) {
    QStyle* style = QApplication::style();
    if (name == "open")
        return style->standardIcon(QStyle::SP_DialogOpenButton);
    if (name == "save")
        return style->standardIcon(QStyle::SP_DialogSaveButton);
    if (name == "com")
        return style->standardIcon(QStyle::SP_DriveNetIcon);
    return {};
}

constexpr int pictureSize = 24;

// Marks the widgets of command buttons, so that each button can tell whether the focus is on
// another command button of its window.
constexpr const char* kCommandButton = "corvexCommandButton";

bool isCommandButton(const QWidget* widget) {
    return widget != nullptr && widget->property(kCommandButton).toBool();
}

QAbstractButton* makeButton(const forms::CommandButton& button) {
    if (button.Picture().empty())
        return new QPushButton;
    auto* tool = new QToolButton;
    // A command button takes the focus from a click as from Tab, with a picture too (Qt's
    // tool buttons take it from Tab only).
    tool->setFocusPolicy(Qt::StrongFocus);
    tool->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tool->setIconSize(QSize(pictureSize, pictureSize));
    return tool;
}

} // namespace

ButtonView::ButtonView(forms::CommandButton& button, FormWindow& window)
    : ControlView(button, makeButton(button), window), button_(button),
      widget_(static_cast<QAbstractButton*>(widget())) {
    widget_->setProperty(kCommandButton, true);
    QObject::connect(widget_, &QAbstractButton::clicked, this, [this] {
        if (!syncing())
            button_.press();
    });
    escape_ = std::make_unique<QShortcut>(
        QKeySequence(Qt::Key_Escape), &window, [this] { button_.pressByKey(); },
        Qt::WindowShortcut);
    escape_->setEnabled(false);
    enter_ = std::make_unique<QShortcut>(&window);
    enter_->setKeys({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    enter_->setContext(Qt::WindowShortcut);
    QObject::connect(enter_.get(), &QShortcut::activated, this, [this] { button_.pressByKey(); });
    enter_->setEnabled(false);
}

ButtonView::~ButtonView() = default;

bool ButtonView::update(Prop prop, int) {
    switch (prop) {
    case Prop::Caption:
        widget_->setText(displayLines(button_.Caption()));
        return true;
    case Prop::Picture:
        widget_->setIcon(pictureIcon(button_.Picture()));
        return true;
    case Prop::Style:
    case Prop::BackColor:
        applyColors();
        if (button_.Style() != forms::vbButtonGraphical) {
            // Only a graphical button shows its BackColor, as in the original.
            QPalette palette = widget_->palette();
            palette.setColor(QPalette::Button, QApplication::palette().color(QPalette::Button));
            widget_->setPalette(palette);
        }
        return true;
    case Prop::Default:
        showDefaultLook();
        // Enter in the window presses the Default button, but for a control with the focus
        // that takes it: another button, an open drop-down list.
        enter_->setEnabled(button_.Default());
        return true;
    case Prop::Cancel:
        // Escape in the window presses the Cancel button, but for an open drop-down list.
        escape_->setEnabled(button_.Cancel());
        return true;
    default:
        return false;
    }
}

std::optional<ControlView::CaptionRoom> ButtonView::captionRoom() const {
    const QString text = withoutAccessMarks(displayLines(button_.Caption()));
    QStyle* style = widget_->style();
    if (qobject_cast<QToolButton*>(widget_) != nullptr) {
        // The caption under the picture, within the button's frame.
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget_);
        const QRect inner = widget_->rect().adjusted(frame, frame, -frame, -frame);
        return CaptionRoom{text, QSize(inner.width(), inner.height() - pictureSize - 4)};
    }
    QStyleOptionButton option;
    option.initFrom(widget_);
    option.text = text;
    return CaptionRoom{
        text, style->subElementRect(QStyle::SE_PushButtonContents, &option, widget_).size()};
}

void ButtonView::showDefaultLook() {
    auto* push = qobject_cast<QPushButton*>(widget_);
    if (push == nullptr)
        return;
    // The button that Enter presses looks like it: this one while it has the focus, the
    // Default button while no other command button of the window has it. The window's own
    // focus counts, the control that has it while the window is active (or will have it when
    // it becomes active), so that a window in the background looks as it will answer Enter;
    // the window tells every change of it (windowFocusMoved).
    const QWidget* focus = widget_->window()->focusWidget();
    const bool anotherHasIt = focus != widget_ && isCommandButton(focus);
    push->setDefault(focus == widget_ || (button_.Default() && !anotherHasIt));
}

bool ButtonView::eventFilter(QObject* watched, QEvent* event) {
    // With the focus, the button takes Enter itself: accepting the shortcut override keeps the
    // window's Default button from it, and the key press that follows presses this one.
    if (watched == widget_ && windowKeyOf(*event) == WindowKey::Enter) {
        event->accept();
        if (event->type() == QEvent::KeyPress)
            button_.press();
        return true;
    }
    return ControlView::eventFilter(watched, event);
}

void ButtonView::refreshKind() {
    for (Prop prop : {Prop::Caption, Prop::Picture, Prop::Style, Prop::Default, Prop::Cancel})
        update(prop, -1);
}

} // namespace corvex::gui
