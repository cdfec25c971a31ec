// The overwrite question drawn by Qt: Enter is its キャンセル, also while はい has the focus,
// so a key pressed out of habit writes over nothing.

#include "gui/FormWindow.h"
#include "gui/QtTestSupport.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace corvex::gui::test {

TEST(OverwriteQuestionWindowTest, EnterAnswersNo) {
    QtTestApp qt;
    App& app = qt.app();
    auto& question = app.frmHint();
    question.Show();
    FormWindow& window = qt.host().window(question);
    window.activateWindow();
    QWidget* yes = window.widgetOf(question.cmdOK);
    yes->setFocus();
    processEvents();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(yes, &enter);
    EXPECT_EQ(app.run.Dialog_Answer, 2);
    EXPECT_FALSE(question.Loaded());
    qt.host().closeAll();
}

} // namespace corvex::gui::test
