// A label's caption written while the program runs: a new caption draws the label alone (it
// paints its own background), the same caption again draws nothing.

#include "gui/QtTestSupport.h"

#include <gtest/gtest.h>

namespace corvex::gui::test {
namespace {

class LabelDrawing : public ::testing::Test {
protected:
    LabelDrawing() {
        frm.Show();
        frm.Lbl_Persent.Visible = true;
        frm.Lbl_Persent.Caption = "0%";
        processEvents();
    }
    QtTestApp qt;
    ui::frmMain& frm = qt.app().frmMain();
};

TEST_F(LabelDrawing, ANewCaptionDrawsTheLabelAlone) {
    PaintedWidgets painted;
    for (const char* caption : {"1%", "2%", "10%", "100%"}) {
        frm.Lbl_Persent.Caption = caption;
        processEvents();
    }
    EXPECT_EQ(painted.names, std::set<QString>{QStringLiteral("Lbl_Persent")});
}

TEST_F(LabelDrawing, TheSameCaptionAgainDrawsNothing) {
    PaintedWidgets painted;
    for (int i = 0; i < 5; ++i) {
        frm.Lbl_Persent.Caption = "0%";
        processEvents();
    }
    EXPECT_TRUE(painted.names.empty());
}

} // namespace
} // namespace corvex::gui::test
