#include "gui/QtHost.h"

#include "forms/CommonDialog.h"
#include "forms/Form.h"
#include "gui/FileFilters.h"
#include "gui/FormWindow.h"
#include "gui/MessageBoxes.h"
#include "gui/ScreenFit.h"
#include "gui/Text.h"
#include "gui/Twips.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace corvex::gui {

QtHost::QtHost(std::string title) : title_(std::move(title)) {}

QtHost::~QtHost() {
    closeAll();
}

void QtHost::closeAll() {
    windows_.clear();
}

FormWindow& QtHost::window(forms::Form& form) {
    auto& slot = windows_[&form];
    if (!slot)
        slot = std::make_unique<FormWindow>(form);
    return *slot;
}

void QtHost::placeAtLoad(forms::Form& form) {
    // A window that centres itself on its owner (the active window) or on the screen, at each
    // load: a load after an unload starts again from the design's place.
    QRect area;
    if (form.StartUpPosition() == 1 && activeParent() != nullptr)
        area = activeParent()->frameGeometry();
    else if (form.StartUpPosition() == 1 || form.StartUpPosition() == 2)
        area = QGuiApplication::primaryScreen()->availableGeometry();
    if (area.isEmpty())
        return;
    form.Left = twips(area.center().x()) - form.Width() / 2;
    form.Top = twips(area.center().y()) - form.Height() / 2;
}

void QtHost::keepOnScreen(forms::Form& form, FormWindow& w) {
    // A window about to be shown lies wholly within the screen of its owner (or, without one,
    // the screen it is on): centred on a small owner it could start above or beside the screen.
    QWidget* owner = activeParent();
    QScreen* screen = owner != nullptr && owner != &w ? owner->screen() : nullptr;
    const QRect frame(px(form.Left()), px(form.Top()), px(form.Width()), px(form.Height()));
    if (screen == nullptr)
        screen = QGuiApplication::screenAt(frame.center());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QPoint at = fitWithin(frame, screen->availableGeometry());
    if (at.x() != frame.x())
        form.Left = twips(at.x());
    if (at.y() != frame.y())
        form.Top = twips(at.y());
}

QWidget* QtHost::activeParent() const {
    // A window just hidden can still be the active one until the desktop activates another;
    // only a window on the screen owns the next one. While the user works in another program,
    // the window of ours that was active last.
    if (QWidget* active = QApplication::activeWindow(); active != nullptr && active->isVisible())
        return active;
    FormWindow* last = nullptr;
    for (const auto& [form, window] : windows_)
        if (window->isVisible() && (last == nullptr || window->activatedAt() > last->activatedAt()))
            last = window.get();
    return last;
}

void QtHost::own(FormWindow& w, QWidget* owner) {
    // An owned window stays above its owner, goes and comes back with it and has no task-bar
    // entry of its own: the desktop keeps it so as a dialog window transient for its owner (on
    // X11 Qt writes WM_TRANSIENT_FOR for dialog windows only). A transient parent only: the
    // windows stay the host's.
    if (owner == &w)
        owner = nullptr;
    w.setOwned(owner != nullptr);
    w.winId();
    QWindow* parent = nullptr;
    if (owner != nullptr) {
        owner->winId();
        parent = owner->windowHandle();
    }
    w.windowHandle()->setTransientParent(parent);
}

void QtHost::DoEvents() {
    portWaits_.runEventsWhenDue();
}

void QtHost::DoEventsWithin(platform::Micros room) {
    portWaits_.runEventsWhenDue(room);
}

void QtHost::waitForInput(platform::SerialPort& port, platform::Micros timeout) {
    portWaits_.wait(port, timeout);
}

int QtHost::MsgBox(const std::string& prompt, int style, const std::string& title) {
    QMessageBox box(activeParent());
    setUpMessageBox(box, prompt, style, title.empty() ? title_ : title);
    box.exec();
    return messageBoxAnswer(box, style);
}

void QtHost::show(forms::Form& form) {
    FormWindow& w = window(form);
    const bool wasShown = w.isVisible();
    if (!wasShown) {
        keepOnScreen(form, w);
        // A window shown with an owner belongs to it; one shown without stands on its own.
        own(w, form.owner() != nullptr ? &window(*form.owner()) : nullptr);
    }
    w.setWindowModality(Qt::NonModal);
    w.show();
    if (wasShown) { // an open window shown again comes to the front
        w.raise();
        w.activateWindow();
    }
}

void QtHost::showModal(forms::Form& form) {
    FormWindow& w = window(form);
    QEventLoop loop;
    // The modal show ends when the window is hidden or unloaded, by its code or its close box.
    const int token = form.observe([&loop](forms::Control& control, forms::Prop prop, int) {
        auto& shown = static_cast<forms::Form&>(control);
        if ((prop == forms::Prop::Visible || prop == forms::Prop::Loaded) &&
            (!shown.Visible() || !shown.Loaded()))
            loop.quit();
    });
    if (w.isVisible())
        w.hide(); // modality is set on a hidden window only
    keepOnScreen(form, w);
    // A modal window belongs to the window it is shown over and stays above it.
    own(w, activeParent());
    w.setWindowModality(Qt::ApplicationModal);
    w.show();
    // The keys go to the window that waits for the user, also on a desktop that does not
    // hand it the keyboard by itself.
    w.raise();
    w.activateWindow();
    if (form.Visible() && form.Loaded())
        loop.exec();
    form.unobserve(token);
    w.setWindowModality(Qt::NonModal);
}

std::optional<std::string> QtHost::fileDialog(forms::CommonDialog& dialog,
                                              forms::FileDialogKind kind) {
    const bool save = kind == forms::FileDialogKind::Save;
    QFileDialog box(activeParent());
    box.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    box.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    box.setWindowTitle(dialog.DialogTitle().empty()
                           ? QString::fromUtf8(save ? "名前を付けて保存" : "ファイルを開く")
                           : qs(dialog.DialogTitle()));
    const QStringList filters = qtNameFilters(dialog.Filter());
    box.setNameFilters(filters);
    const int index = dialog.FilterIndex() - 1;
    if (index >= 0 && index < filters.size())
        box.selectNameFilter(filters[index]);
    if (!dialog.DefaultExt().empty())
        box.setDefaultSuffix(qs(dialog.DefaultExt()));
    // The program asks about an existing file itself unless the flags leave it to the dialog.
    box.setOption(QFileDialog::DontConfirmOverwrite,
                  (dialog.Flags() & forms::cdlOFNOverwritePrompt) == 0);
    const QFileInfo initial(qs(dialog.FileName()));
    if (!dialog.InitDir().empty())
        box.setDirectory(qs(dialog.InitDir()));
    else if (initial.isAbsolute())
        box.setDirectory(initial.absolutePath());
    if (!dialog.FileName().empty())
        box.selectFile(initial.fileName());
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return std::nullopt;
    return str(box.selectedFiles().constFirst());
}

void QtHost::setFocus(forms::Form& form, forms::Control& control) {
    auto it = windows_.find(&form);
    if (it != windows_.end())
        it->second->focus(control);
}

void QtHost::repaint(forms::Form& form) {
    auto it = windows_.find(&form);
    if (it != windows_.end())
        it->second->repaint();
}

} // namespace corvex::gui
