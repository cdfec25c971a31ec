// Windows shown, hidden or unloaded and shown again in one session: the power-up question asked at
// each device choice and the extended window unloaded by a device choice are on the screen every
// time (their native windows shown and exposed), also under a desktop without a window manager
// (QT_QPA_PLATFORM=xcb on a bare X server runs the same cases); a window that centres itself
// opens where it did the first time, after an unload as after a hide; a window shown with an
// owner (the voltage check, which disables the main window, among them), and every modal window,
// is transient for its owner for the window manager.

#include "app/App.h"
#include "gui/FormWindow.h"
#include "gui/QtTestSupport.h"
#include "tools/windows/frmMsg.h"
#include "ui/windows/Frm_VPP_DECIDE.h"
#include "ui/windows/frmAbout.h"
#include "ui/windows/frmBoard.h"
#include "ui/windows/frmExtend_Program.h"
#include "ui/windows/frmHint.h"
#include "ui/windows/frmIndex.h"
#include "ui/windows/frmMain.h"
#include "ui/windows/frmOption.h"
#include "ui/windows/frmPowerOption.h"
#include "ui/windows/frmVPP_Check.h"

#include <QApplication>
#include <QGuiApplication>
#include <QObject>
#include <QProcess>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <optional>

namespace corvex::gui::test {
namespace {

bool onScreen(QtHost& host, forms::Form& form) {
    const QWindow* window = host.window(form).windowHandle();
    return window != nullptr && window->isVisible() && window->isExposed();
}

// Whether the window of form comes on the screen within the patience: the desktop exposes a
// mapped window a moment later.
bool comesOnScreen(QtHost& host, forms::Form& form) {
    return waitUntil([&] { return onScreen(host, form); });
}

// Answers the power-up question with a click on VPP-FIRST once its window is on the screen;
// records whether it was.
class PowerUpAnswer {
public:
    explicit PowerUpAnswer(QtTestApp& qt) : qt_(qt) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start(1);
    }
    int asked() const { return asked_; }
    int seen() const { return seen_; }

private:
    void answer() {
        auto& question = qt_.app().Frm_VPP_DECIDE();
        FormWindow& window = qt_.host().window(question);
        if (!question.Visible() || !window.isVisible())
            return;
        // One that never comes on the screen is answered after a while all the same, so the
        // run goes on and the test reports it.
        const bool shown = onScreen(qt_.host(), question);
        if (!shown && ++waited_ < kPatience)
            return;
        waited_ = 0;
        ++asked_;
        if (shown)
            ++seen_;
        QWidget* button = window.widgetOf(question.Command1);
        click(*button, button->rect().center());
    }

    QtTestApp& qt_;
    QTimer timer_;
    int waited_ = 0;
    int asked_ = 0;
    int seen_ = 0;
};

// Shows form as its menu command does and returns where its window opened; then unloads it,
// or only hides it.
QPoint openedAt(QtHost& host, forms::Form& form, int modal, bool unload) {
    QPoint at;
    const auto look = [&] {
        at = host.window(form).pos();
        if (unload)
            form.Unload();
        else
            form.Hide();
    };
    if (modal == forms::vbModal) {
        QTimer::singleShot(0, look);
        form.Show(forms::vbModal);
    } else {
        form.Show();
        processEvents();
        look();
    }
    processEvents();
    return at;
}

// What the X server holds of a window for its window manager: the window it is transient for
// (0 for none) and whether its type is a dialog's. Only on X11 (xprop, beside xdpyinfo).
struct X11Owner {
    unsigned long transientFor = 0;
    bool dialog = false;
};

std::optional<X11Owner> x11Owner(QWidget& window) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt;
    QProcess xprop;
    xprop.start("xprop", {"-id", QString::number(window.winId()), "WM_TRANSIENT_FOR",
                          "_NET_WM_WINDOW_TYPE"});
    if (!xprop.waitForFinished(10000) || xprop.exitCode() != 0) {
        // xprop comes with xdpyinfo, which the X11 run asks for.
        ADD_FAILURE() << "xprop did not answer";
        return std::nullopt;
    }
    X11Owner owner;
    for (const QString& line : QString::fromLatin1(xprop.readAllStandardOutput()).split('\n')) {
        if (line.startsWith("WM_TRANSIENT_FOR(WINDOW)"))
            owner.transientFor = line.section('#', 1).trimmed().toULong(nullptr, 16);
        if (line.startsWith("_NET_WM_WINDOW_TYPE(ATOM)"))
            owner.dialog = line.contains("_NET_WM_WINDOW_TYPE_DIALOG");
    }
    return owner;
}

} // namespace

// A window shown with an owner, and every modal window, belongs to its owner for the desktop
// (a dialog window transient for it), which keeps it above its owner and brings it back with
// it; so does a window that disables the main window while it is shown (the voltage check), so
// that a click on the grey main window never hides it. The main window and a window shown on its
// own stay normal top-level windows. Each keeps the caption buttons of its design.
TEST(ShownAgainTest, OwnedAndModalWindowsAreTransientForTheirOwner) {
    QtTestApp qt;
    App& app = qt.app();
    auto& main = app.frmMain();
    main.Show();
    processEvents();
    QApplication::setActiveWindow(&qt.host().window(main));
    processEvents();
    // The caption buttons beside the close box that the window's design declares.
    struct Buttons {
        bool minimise;
        bool maximise;
    };
    constexpr Buttons closeOnly{false, false};
    struct Case {
        forms::Form& form;
        int modal;
        forms::Form* owner; // as the program shows it
        forms::Form* ownedBy;
        Buttons buttons;
        // The menu item that shows it, as the user chooses it; none: Show(modal, owner).
        forms::MenuItem* command = nullptr;
    };
    const Case cases[] = {
        {app.frmExtend_Program(), forms::vbModeless, &main, &main, closeOnly},
        {app.frmBoard(), forms::vbModeless, &main, &main, closeOnly},
        {app.frmMsg(), forms::vbModeless, &main, &main, closeOnly},
        {app.frmHint(), forms::vbModal, &main, &main, closeOnly},
        {app.frmHint(), forms::vbModeless, nullptr, nullptr, closeOnly}, // owned no more
        {app.frmOption(), forms::vbModal, nullptr, &main, closeOnly},
        {app.frmIndex(), forms::vbModal, nullptr, &main, closeOnly},
        {app.frmAbout(), forms::vbModeless, nullptr, nullptr, closeOnly},
        // Its load checks the board: the test has no port, so the check fails at once.
        {app.frmVPP_Check(), forms::vbModeless, nullptr, &main, closeOnly, &main.mnuVppCheck},
    };
    const auto check = [&](forms::Form& form, forms::Form* ownedBy, Buttons buttons) {
        FormWindow& window = qt.host().window(form);
        QWindow* owner = ownedBy != nullptr ? qt.host().window(*ownedBy).windowHandle() : nullptr;
        ASSERT_NE(window.windowHandle(), nullptr);
        EXPECT_EQ(window.windowHandle()->transientParent(), owner);
        EXPECT_EQ(window.windowType(), ownedBy != nullptr ? Qt::Dialog : Qt::Window);
        EXPECT_EQ(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint), buttons.minimise);
        EXPECT_EQ(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint), buttons.maximise);
        processEvents();
        if (const auto x11 = x11Owner(window)) {
            EXPECT_EQ(x11->transientFor,
                      ownedBy != nullptr ? qt.host().window(*ownedBy).winId() : 0u);
            EXPECT_EQ(x11->dialog, ownedBy != nullptr);
        }
    };
    const auto showAndCheck = [&](const Case& c) {
        SCOPED_TRACE(c.form.Name());
        // A modal window is looked at once it is on the screen (its load runs pending events).
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (!c.form.Visible() || !qt.host().window(c.form).isVisible())
                return;
            look.stop();
            check(c.form, c.ownedBy, c.buttons);
            c.form.Unload();
        });
        if (c.modal == forms::vbModal)
            look.start(0);
        if (c.command != nullptr)
            c.command->press();
        else
            c.form.Show(c.modal, c.owner);
        if (c.modal != forms::vbModal) {
            processEvents();
            check(c.form, c.ownedBy, c.buttons);
            c.form.Unload();
        }
        processEvents();
    };
    // The main window has a minimise box beside its close box.
    check(main, nullptr, {true, false});
    for (const Case& c : cases)
        showAndCheck(c);

    // While the user works in another program, a modal window belongs to the window of ours
    // that was active last.
    auto& extend = app.frmExtend_Program();
    extend.Show(forms::vbModeless, &main);
    processEvents();
    QApplication::setActiveWindow(&qt.host().window(extend));
    processEvents();
    QApplication::setActiveWindow(nullptr);
    processEvents();
    showAndCheck({app.frmIndex(), forms::vbModal, nullptr, &extend, closeOnly});
    qt.host().closeAll();
}

TEST(ShownAgainTest, AWindowThatCentresItselfOpensWhereItDidTheFirstTime) {
    QtTestApp qt;
    App& app = qt.app();
    auto& main = app.frmMain();
    main.Move(1500, 1500);
    main.Show();
    processEvents();
    struct Case {
        forms::Form& form;
        int modal;
        bool unload;
    };
    const Case cases[] = {
        {app.frmOption(), forms::vbModal, true},       {app.frmPowerOption(), forms::vbModal, true},
        {app.frmIndex(), forms::vbModal, true},        {app.frmAbout(), forms::vbModeless, true},
        {app.frmVPP_Check(), forms::vbModeless, true}, {app.frmAbout(), forms::vbModeless, false},
    };
    for (const Case& c : cases) {
        const QPoint first = openedAt(qt.host(), c.form, c.modal, c.unload);
        EXPECT_NE(first, QPoint(0, 0)) << c.form.Name();
        // A window only hidden opens again where it was, also after it was moved.
        QPoint expected = first;
        if (!c.unload) {
            c.form.Move(c.form.Left() + 300, c.form.Top() + 300);
            expected += QPoint(20, 20);
        }
        EXPECT_EQ(openedAt(qt.host(), c.form, c.modal, c.unload), expected)
            << c.form.Name() << (c.unload ? " unloaded" : " hidden");
        c.form.Unload();
    }
    qt.host().closeAll();
}

TEST(ShownAgainTest, PowerUpQuestionIsOnTheScreenEachTime) {
    QtTestApp qt;
    App& app = qt.app();
    app.frmMain().Show();
    processEvents();
    PowerUpAnswer answer(qt);
    for (int round = 0; round < 3; ++round) {
        app.Frm_VPP_DECIDE().Show(forms::vbModal);
        EXPECT_FALSE(app.Frm_VPP_DECIDE().Loaded()) << round;
    }
    EXPECT_EQ(answer.asked(), 3);
    EXPECT_EQ(answer.seen(), 3);
    qt.host().closeAll();
}

TEST(ShownAgainTest, ExtendedWindowIsOnTheScreenAfterADeviceChoice) {
    QtTestApp qt;
    App& app = qt.app();
    auto& main = app.frmMain();
    main.Show();
    processEvents();
    PowerUpAnswer answer(qt);
    main.Combo_device.AddItem("PIC16F684");
    main.Combo_device.ListIndex = 0;
    for (int round = 0; round < 3; ++round) {
        for (const char* step : {"shown", "hidden and shown"}) {
            if (step[0] == 'h')
                app.frmExtend_Program().Hide();
            app.frmExtend_Program().Show();
            EXPECT_TRUE(comesOnScreen(qt.host(), app.frmExtend_Program())) << round << " " << step;
        }
        main.Combo_device_Click();
        processEvents();
        EXPECT_FALSE(app.frmExtend_Program().Loaded()) << round;
    }
    EXPECT_GT(answer.asked(), 0);
    EXPECT_EQ(answer.asked(), answer.seen());
    qt.host().closeAll();
}

} // namespace corvex::gui::test
