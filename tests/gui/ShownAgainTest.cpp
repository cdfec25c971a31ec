// Windows shown, hidden or unloaded and shown again in one session: the power-up question asked at
// each device choice and the extended window unloaded by a device choice are on the screen every
// time (their native windows shown and exposed), also under a desktop without a window manager
// (QT_QPA_PLATFORM=xcb on a bare X server runs the same cases); a window that centres itself
// opens where it did the first time, after an unload as after a hide.

#include "app/App.h"
#include "gui/FormWindow.h"
#include "gui/QtTestSupport.h"
#include "ui/windows/Frm_VPP_DECIDE.h"
#include "ui/windows/frmAbout.h"
#include "ui/windows/frmExtend_Program.h"
#include "ui/windows/frmIndex.h"
#include "ui/windows/frmMain.h"
#include "ui/windows/frmOption.h"
#include "ui/windows/frmPowerOption.h"
#include "ui/windows/frmVPP_Check.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace corvex::gui::test {
namespace {

bool onScreen(QtHost& host, forms::Form& form) {
    const QWindow* window = host.window(form).windowHandle();
    return window != nullptr && window->isVisible() && window->isExposed();
}

// The desktop exposes a mapped window a moment later: the rounds of events (one a millisecond
// at most) the tests wait for it before they report a window that never comes.
constexpr int kPatience = 2000;

// Whether the window of form comes on the screen within the patience.
bool comesOnScreen(QtHost& host, forms::Form& form) {
    QTimer tick;
    tick.start(1);
    for (int waited = 0; !onScreen(host, form); ++waited) {
        if (waited == kPatience)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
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

} // namespace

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
