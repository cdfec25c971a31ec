#include "gui/FormWindow.h"

#include "forms/Menu.h"
#include "forms/TabControl.h"
#include "gui/Colors.h"
#include "gui/ControlView.h"
#include "gui/MenuBinder.h"
#include "gui/Text.h"
#include "gui/Twips.h"
#include "gui/Views.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>

#include <utility>

namespace corvex::gui {

using forms::Prop;

namespace {

// Cursors of the MousePointer values the windows use.
Qt::CursorShape cursorShape(int pointer) {
    switch (pointer) {
    case forms::vbHourglass:
        return Qt::WaitCursor;
    case 13: // arrow and hourglass
        return Qt::BusyCursor;
    case 3:
        return Qt::IBeamCursor;
    case 2:
        return Qt::CrossCursor;
    case 12:
        return Qt::ForbiddenCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

FormWindow::FormWindow(forms::Form& form) : form_(form), client_(new QWidget) {
    setObjectName(qs(form.Name()));
    setCentralWidget(client_);
    client_->setAutoFillBackground(true);
    build();
    observer_ = form_.observeAll(
        [this](forms::Control& control, Prop prop, int item) { changed(control, prop, item); });
}

FormWindow::~FormWindow() {
    form_.unobserveAll(observer_);
    // The widgets going with the views move the focus on their way out.
    if (focusWatched_ != nullptr)
        focusWatched_->disconnect(this);
}

void FormWindow::build() {
    // Every widget first, then each into its container in the order the window declares its
    // controls: later controls lie above earlier ones.
    for (forms::Control* control : form_.controls())
        if (auto view = makeView(*control, *this))
            views_[control] = std::move(view);
    for (forms::Control* control : form_.controls()) {
        ControlView* v = view(*control);
        if (v == nullptr)
            continue;
        v->widget()->setParent(parentFor(*control));
        v->widget()->setObjectName(qs(control->displayName()));
        v->refresh();
    }
    orderTabs();
    menus_ = std::make_unique<MenuBinder>(form_, *menuBar());
    menuBar()->setVisible(!form_.menuBar().empty());
    for (Prop prop : {Prop::Caption, Prop::BackColor, Prop::Enabled, Prop::MousePointer})
        formChanged(prop);
    applyBorder();
    placeWindow();
    // A control the program gave the focus before the window was made has it when it opens.
    if (const forms::Control* active = form_.ActiveControl())
        focus(*active);
}

QWidget* FormWindow::parentFor(const forms::Control& control) const {
    // Places within a frame, tab control or picture box count from its corner.
    ControlView* container = control.Container() ? view(*control.Container()) : nullptr;
    return container != nullptr ? container->widget() : client_;
}

ControlView* FormWindow::view(const forms::Control& control) const {
    auto it = views_.find(&control);
    return it == views_.end() ? nullptr : it->second.get();
}

QWidget* FormWindow::widgetOf(const forms::Control& control) const {
    ControlView* v = view(control);
    return v != nullptr ? v->widget() : nullptr;
}

QAction* FormWindow::actionOf(const forms::Control& menuItem) const {
    if (menuItem.kind() != forms::Kind::Menu)
        return nullptr;
    return menus_->action(static_cast<const forms::MenuItem&>(menuItem));
}

bool FormWindow::tabShown(const forms::Control& tabControl, int tab) const {
    // A hidden tab hides its controls, also while it is the selected one.
    const auto& tabs = static_cast<const forms::TabControl&>(tabControl);
    return tab < 0 || (tabs.Tab() == tab && tabs.TabVisible(tab));
}

void FormWindow::pageChanged(const forms::Control& tabControl) {
    for (const auto& [control, v] : views_)
        if (control->Container() == &tabControl)
            v->updateVisibility();
}

void FormWindow::orderTabs() {
    std::vector<ControlView*> order;
    for (forms::Control* control : form_.tabOrder())
        if (ControlView* v = view(*control))
            order.push_back(v);
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->widget(), order[i]->widget());
}

QPalette FormWindow::basePalette() const {
    return QApplication::palette();
}

void FormWindow::focus(const forms::Control& control) {
    disabledFocus_ = nullptr;
    if (QWidget* widget = widgetOf(control))
        widget->setFocus(Qt::OtherFocusReason);
}

void FormWindow::hideControl(QWidget& widget) {
    hiding_ = true;
    widget.hide();
    hiding_ = false;
    const QWidget* focus = focusWidget();
    if (focus != nullptr && (focus == &widget || widget.isAncestorOf(focus)))
        QMetaObject::invokeMethod(
            this, [this] { passFocusFromHidden(); }, Qt::QueuedConnection);
}

void FormWindow::passFocusFromHidden() {
    QWidget* focus = focusWidget();
    if (focus != nullptr && !focus->isVisibleTo(this))
        passFocusOn(*focus);
}

bool FormWindow::passFocusOn(QWidget& from, bool next) {
    // The control Tab (or Shift+Tab) would give the focus to from there.
    const auto step = [next](QWidget* w) {
        return next ? w->nextInFocusChain() : w->previousInFocusChain();
    };
    for (QWidget* to = step(&from); to != &from; to = step(to)) {
        if (to != this && isAncestorOf(to) && to->isVisibleTo(this) && to->isEnabled() &&
            (to->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

bool FormWindow::focusNextPrevChild(bool next) {
    // Qt moves the focus on through here from a widget it hides in the active window and from
    // one disabled while it has the focus: neither moves it.
    if (hiding_ || disabling_)
        return false;
    // Tab while the window holds the focus of a disabled control goes on from that control.
    if (focusWidget() == this && disabledFocus_ != nullptr)
        return passFocusOn(*disabledFocus_, next);
    return QMainWindow::focusNextPrevChild(next);
}

void FormWindow::enableControl(QWidget& widget, bool enabled) {
    disabling(enabled, [&] { widget.setEnabled(enabled); });
}

void FormWindow::disabling(bool enabled, const std::function<void()>& change) {
    QWidget* const before = focusWidget();
    disabling_ = true;
    change();
    if (!enabled && before != nullptr && before != this && focusWidget() != before) {
        // Qt dropped the focus of the control disabled (or of one within it): the window holds
        // it, so that no other control takes the keys or the focus at activation.
        if (disabledFocus_ == nullptr)
            disabledFocus_ = before;
        holdFocus();
    }
    disabling_ = false;
    if (enabled)
        giveBackFocus();
}

void FormWindow::holdFocus() {
    // A disabled window cannot take the focus; it holds it again once it is enabled.
    if (!isEnabled())
        return;
    const bool was = std::exchange(disabling_, true);
    setFocus(Qt::OtherFocusReason);
    disabling_ = was;
}

void FormWindow::giveBackFocus() {
    if (disabledFocus_ == nullptr)
        return;
    QWidget* const focus = focusWidget();
    if (focus != nullptr && focus != this) {
        disabledFocus_ = nullptr;
        return;
    }
    if (!disabledFocus_->isEnabled()) {
        // The window enabled again while its control is still disabled holds the focus again.
        if (focus == nullptr)
            holdFocus();
        return;
    }
    QWidget* back = std::exchange(disabledFocus_, nullptr);
    // Enabled while hidden, it passes the focus on as a control left hidden does.
    if (back->isVisibleTo(this))
        back->setFocus(Qt::OtherFocusReason);
    else
        passFocusOn(*back);
}

void FormWindow::watchFocus() {
    QWindow* handle = windowHandle();
    if (handle == nullptr || handle == focusWatched_)
        return;
    focusWatched_ = handle;
    connect(handle, &QWindow::focusObjectChanged, this, [this] { focusMoved(); });
}

void FormWindow::focusMoved() {
    // A focus the window holds for a disabled control is kept through a disable and an
    // activation; any other move (a click elsewhere, the program's) forgets the control.
    if (!disabling_ && focusWidget() != this)
        disabledFocus_ = nullptr;
    for (const auto& [control, v] : views_)
        v->windowFocusMoved();
}

void FormWindow::changed(forms::Control& control, Prop prop, int item) {
    if (&control == &form_) {
        formChanged(prop);
        return;
    }
    if (control.kind() == forms::Kind::Menu) {
        menus_->changed(static_cast<forms::MenuItem&>(control), prop);
        return;
    }
    ControlView* v = view(control);
    if (v == nullptr)
        return;
    if (prop == Prop::Container) {
        v->widget()->setParent(parentFor(control));
        v->refresh();
        return;
    }
    v->changed(prop, item);
}

void FormWindow::formChanged(Prop prop) {
    switch (prop) {
    case Prop::Caption:
        setWindowTitle(qs(form_.Caption()));
        break;
    case Prop::Visible:
        // Show and Show vbModal put the window on screen through the host; a window made
        // visible by a plain write appears once the program yields, unless a show did it.
        if (!form_.Visible())
            hide();
        else if (!isVisible())
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (form_.Visible() && !isVisible())
                        show();
                },
                Qt::QueuedConnection);
        break;
    case Prop::Enabled:
        disabling(form_.Enabled(), [this] { setEnabled(form_.Enabled()); });
        break;
    case Prop::MousePointer:
        if (form_.MousePointer() == forms::vbDefault)
            unsetCursor();
        else
            setCursor(cursorShape(form_.MousePointer()));
        break;
    case Prop::BackColor: {
        QPalette palette = client_->palette();
        palette.setColor(QPalette::Window, qtColor(form_.BackColor(), basePalette()));
        client_->setPalette(palette);
        break;
    }
    case Prop::Left:
    case Prop::Top:
    case Prop::Width:
    case Prop::Height:
        if (!writingBack_)
            placeWindow();
        break;
    case Prop::WindowState:
        if (form_.WindowState() == forms::vbMinimized)
            showMinimized();
        else if (form_.WindowState() == forms::vbMaximized)
            showMaximized();
        else if (isVisible())
            showNormal();
        break;
    case Prop::BorderStyle:
    case Prop::ControlBox:
    case Prop::MinButton:
    case Prop::MaxButton:
        applyBorder();
        break;
    default:
        break;
    }
}

void FormWindow::setOwned(bool owned) {
    if (owned_ == owned)
        return;
    owned_ = owned;
    applyBorder();
}

void FormWindow::applyBorder() {
    Qt::WindowFlags flags =
        (owned_ ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    const int border = form_.BorderStyle();
    if (border == 0)
        flags |= Qt::FramelessWindowHint;
    if (form_.ControlBox()) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (form_.MinButton() && border != 3)
            flags |= Qt::WindowMinimizeButtonHint;
        if (form_.MaxButton() && border == 2)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    const bool shown = isVisible();
    setWindowFlags(flags);
    if (shown)
        show();
    placeWindow();
}

QSize FormWindow::clientSize() const {
    // The form's inner area lies below its menu bar; Qt's menu bar is added above it.
    return {px(form_.ScaleWidth()), px(form_.ScaleHeight())};
}

int FormWindow::menuHeight() const {
    return form_.menuBar().empty() ? 0 : menuBar()->sizeHint().height();
}

void FormWindow::placeWindow() {
    const QSize client = clientSize();
    const QSize size(client.width(), client.height() + menuHeight());
    // A form designed again after an unload passes through the size 0 until its design gives
    // it one: Qt would not show again a window once sized to nothing, so it keeps its size.
    if (size.isEmpty())
        return;
    placing_ = true;
    if (form_.BorderStyle() == 2) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(size);
    } else {
        setFixedSize(size);
    }
    move(px(form_.Left()), px(form_.Top()));
    placing_ = false;
}

void FormWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The focus the program gave a control while the window was hidden shows now.
    watchFocus();
    focusMoved();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The close box is the user's Unload; a window still loaded afterwards refused it.
    if (form_.Loaded() && !form_.close()) {
        event->ignore();
        return;
    }
    event->accept();
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (placing_ || !isVisible())
        return;
    const QPoint at = frameGeometry().topLeft();
    writeBack([&] {
        if (px(form_.Left()) != at.x())
            form_.Left = twips(at.x());
        if (px(form_.Top()) != at.y())
            form_.Top = twips(at.y());
    });
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (placing_ || !isVisible())
        return;
    const QSize client = clientSize();
    const int wider = width() - client.width();
    const int taller = height() - client.height() - menuHeight();
    if (wider == 0 && taller == 0)
        return;
    writeBack([&] {
        form_.Width = form_.Width() + twips(wider);
        form_.Height = form_.Height() + twips(taller);
    });
    // The user resized the window: its Resize handler lays the controls out again. (Writes
    // of the program's own raise no Resize in the model.)
    forms::fire(form_.onResize);
}

void FormWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        const int state = isMinimized()   ? forms::vbMinimized
                          : isMaximized() ? forms::vbMaximized
                                          : forms::vbNormal;
        if (form_.WindowState() != state)
            form_.WindowState = state;
    } else if (event->type() == QEvent::ActivationChange) {
        // A window without a control that takes the focus has the focus itself.
        const bool focusItself = std::none_of(views_.begin(), views_.end(), [](const auto& v) {
            return v.second->widget()->focusPolicy() != Qt::NoFocus;
        });
        if (isActiveWindow()) {
            activatedAt_ = std::chrono::steady_clock::now();
            form_.activated();
            if (focusItself)
                forms::fire(form_.onGotFocus);
        } else {
            forms::fire(form_.onDeactivate);
            if (focusItself)
                forms::fire(form_.onLostFocus);
        }
    }
}

} // namespace corvex::gui
