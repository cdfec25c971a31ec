// The overwrite question drawn by Qt: Enter answers with the button that has the focus, as the
// window's buttons take it (はい while it has the focus, though キャンセル is the Default
// button), and that button is the one drawn as the default, also while the window lies behind
// another and its focus moves there; asked again in the same session (its
// design applied anew after the first answer unloaded it), its window is on the screen every time
// and opens on はい whatever the last answer was.

#include "app/App.h"
#include "gui/FormWindow.h"
#include "gui/QtTestSupport.h"
#include "run/OverwriteQuestion.h"
#include "ui/windows/frmHint.h"
#include "ui/windows/frmMain.h"

#include <QApplication>
#include <QKeyEvent>
#include <QObject>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace corvex::gui::test {

TEST(OverwriteQuestionWindowTest, EnterAnswersWithTheFocusedButton) {
    QtTestApp qt;
    App& app = qt.app();
    auto& question = app.frmHint();
    question.Show();
    FormWindow& window = qt.host().window(question);
    window.activateWindow();
    auto* yes = qobject_cast<QPushButton*>(window.widgetOf(question.cmdOK));
    auto* cancel = qobject_cast<QPushButton*>(window.widgetOf(question.cmdCancel));
    ASSERT_TRUE(yes != nullptr && cancel != nullptr);
    cancel->setFocus();
    processEvents();
    EXPECT_TRUE(cancel->isDefault());
    EXPECT_FALSE(yes->isDefault());
    yes->setFocus();
    processEvents();
    EXPECT_TRUE(yes->isDefault());
    EXPECT_FALSE(cancel->isDefault());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(yes, &enter);
    EXPECT_EQ(app.run.control.Dialog_Answer, 1);
    EXPECT_FALSE(question.Loaded());
    qt.host().closeAll();
}

// In a window behind the active one the focus moves without a focus event: by the program, or
// on from a button disabled or hidden. The button drawn as the default follows it all the same.
TEST(OverwriteQuestionWindowTest, TheLookFollowsTheFocusInAWindowBehindTheActiveOne) {
    QtTestApp qt;
    App& app = qt.app();
    auto& question = app.frmHint();
    question.Show();
    auto& main = app.frmMain();
    main.Show();
    processEvents();
    QApplication::setActiveWindow(&qt.host().window(main));
    processEvents();
    FormWindow& window = qt.host().window(question);
    ASSERT_FALSE(window.isActiveWindow());
    struct Step {
        const char* what;
        std::function<void()> act;
        forms::CommandButton& drawnDefault;
    };
    const Step steps[] = {
        {"キャンセル focused", [&] { question.cmdCancel.SetFocus(); }, question.cmdCancel},
        {"はい focused", [&] { question.cmdOK.SetFocus(); }, question.cmdOK},
        {"ヒント focused", [&] { question.CmdHint.SetFocus(); }, question.CmdHint},
        {"ヒント disabled", [&] { question.CmdHint.Enabled = false; }, question.cmdOK},
        {"はい hidden", [&] { question.cmdOK.Visible = false; }, question.cmdCancel},
    };
    for (const Step& step : steps) {
        step.act();
        processEvents();
        for (forms::CommandButton* button :
             {&question.cmdOK, &question.cmdCancel, &question.CmdHint})
            EXPECT_EQ(qobject_cast<QPushButton*>(window.widgetOf(*button))->isDefault(),
                      button == &step.drawnDefault)
                << step.what << ": " << button->Name();
        EXPECT_EQ(window.focusWidget(), window.widgetOf(step.drawnDefault)) << step.what;
    }
    EXPECT_FALSE(window.isActiveWindow());
    qt.host().closeAll();
}

// Each question opens as a newly loaded window: after one answered キャンセル by Tab and Enter,
// the next opens with the focus on はい, drawn as the default button, and Enter answers はい.
TEST(OverwriteQuestionWindowTest, EachQuestionOpensOnYes) {
    QtTestApp qt;
    App& app = qt.app();
    app.frmMain().Show();
    processEvents();
    auto& question = app.frmHint();
    struct Seen {
        QWidget* focus = nullptr;
        bool yesDrawnDefault = false, cancelDrawnDefault = false;
    };
    std::vector<Seen> seen;
    const auto key = [](QWidget* widget, Qt::Key k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &press);
    };
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        FormWindow& window = qt.host().window(question);
        if (!question.Visible() || !window.isVisible())
            return;
        answer.stop();
        processEvents();
        auto* yes = qobject_cast<QPushButton*>(window.widgetOf(question.cmdOK));
        auto* cancel = qobject_cast<QPushButton*>(window.widgetOf(question.cmdCancel));
        seen.push_back({window.focusWidget(), yes->isDefault(), cancel->isDefault()});
        if (seen.size() == 1) {
            key(window.focusWidget(), Qt::Key_Tab);
            processEvents();
        }
        key(window.focusWidget(), Qt::Key_Return);
    });
    answer.start(0);
    EXPECT_FALSE(run::askOverwrite(app, "書込み済みです。", "上書きしますか？"));
    answer.start(0);
    EXPECT_TRUE(run::askOverwrite(app, "書込み済みです。", "上書きしますか？"));
    ASSERT_EQ(seen.size(), 2u);
    FormWindow& window = qt.host().window(question);
    for (const Seen& shown : seen) {
        SCOPED_TRACE(&shown == &seen.front() ? "first question" : "second question");
        EXPECT_EQ(shown.focus, window.widgetOf(question.cmdOK));
        EXPECT_TRUE(shown.yesDrawnDefault);
        EXPECT_FALSE(shown.cancelDrawnDefault);
    }
    qt.host().closeAll();
}

TEST(OverwriteQuestionWindowTest, IsOnTheScreenEveryTimeItIsAsked) {
    QtTestApp qt;
    App& app = qt.app();
    app.frmMain().Show();
    processEvents();
    for (const bool consent : {false, true, true}) {
        bool onScreen = false;
        // Answers once the question is shown (its loading runs the pending events first).
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (!app.frmHint().Visible())
                return;
            answer.stop();
            const QWindow* window = qt.host().window(app.frmHint()).windowHandle();
            onScreen = window != nullptr && window->isVisible();
            (consent ? app.frmHint().cmdOK : app.frmHint().cmdCancel).press();
        });
        answer.start(0);
        EXPECT_EQ(run::askOverwrite(app, "書込み済みです。", "上書きしますか？"), consent);
        EXPECT_TRUE(onScreen) << (consent ? "はい" : "キャンセル");
    }
    qt.host().closeAll();
}

} // namespace corvex::gui::test
