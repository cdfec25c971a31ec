// The main window's progress bar while the program talks to the board: a new value is drawn
// when the host next runs the window events, with the window's other changes, not at once in
// the middle of an exchange; what is drawn then is the last value set, and nothing else of the
// window is drawn for it.

#include "gui/FormWindow.h"
#include "gui/QtTestSupport.h"

#include <QEvent>
#include <QObject>
#include <QProgressBar>
#include <QWidget>

#include <set>

#include <gtest/gtest.h>

namespace corvex::gui::test {
namespace {

// Counts the paint events of the widget it watches.
class PaintCount final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// The main window shown with its bar at 0 of 100.
class ProgressBarView : public ::testing::Test {
protected:
    ProgressBarView() {
        frm.Show();
        frm.P_Bar.Visible = true;
        frm.P_Bar.Max = 100;
        frm.P_Bar.Value = 0;
        processEvents();
    }
    QtTestApp qt;
    ui::frmMain& frm = qt.app().frmMain();
};

TEST_F(ProgressBarView, ANewValueIsDrawnWithTheNextWindowEvents) {
    auto* bar = qobject_cast<QProgressBar*>(qt.host().window(frm).widgetOf(frm.P_Bar));
    ASSERT_NE(bar, nullptr);
    PaintCount count;
    bar->installEventFilter(&count);

    for (int value = 1; value <= 50; ++value)
        frm.P_Bar.Value = value;
    EXPECT_EQ(count.paints, 0);
    EXPECT_EQ(bar->value(), bar->maximum() / 2);

    processEvents();
    EXPECT_GE(count.paints, 1);
    const int drawn = count.paints;
    frm.P_Bar.Value = 50;
    processEvents();
    EXPECT_EQ(count.paints, drawn); // the same value is not drawn again
    bar->removeEventFilter(&count);
}

TEST_F(ProgressBarView, TheBarMovingDrawsNothingElse) {
    // The bar lies on the message label inside its frame, on the window's background label.
    PaintedWidgets painted;
    for (int value = 1; value <= 20; ++value) {
        frm.P_Bar.Value = value * 5;
        processEvents();
    }
    EXPECT_EQ(painted.names, std::set<QString>{QStringLiteral("P_Bar")});
}

} // namespace
} // namespace corvex::gui::test
