// The overwrite question drawn by Qt: Enter answers with the button that has the focus, as the
// window's buttons take it (はい while it has the focus, though キャンセル is the Default
// button), and that button is the one drawn as the default; asked again in the same session (its
// design applied anew after the first answer unloaded it), its window is on the screen every time.

#include "app/App.h"
#include "gui/FormWindow.h"
#include "gui/QtTestSupport.h"
#include "run/OverwriteQuestion.h"

#include <QApplication>
#include <QKeyEvent>
#include <QObject>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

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
