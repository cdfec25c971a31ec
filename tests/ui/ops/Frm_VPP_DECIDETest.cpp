// The power-up question: its text, its place over the main window and its two answers.

#include "ui/windows/Frm_VPP_DECIDE.h"
#include "app/App.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

using namespace corvex;

namespace {

class PowerUpQuestion : public ::testing::Test {
protected:
    PowerUpQuestion() {
        auto& list = app.frmMain().Combo_device;
        app.files.Hex_Device_Select = true;
        list.AddItem("PIC16F684");
        list.ListIndex = 0;
        app.files.Hex_Device_Select = false;
    }
    ui::Frm_VPP_DECIDE& question() { return app.Frm_VPP_DECIDE(); }

    test::TestApp t;
    App& app = t.app;
};

} // namespace

TEST_F(PowerUpQuestion, AsksForTheDeviceCentredOnTheMainWindow) {
    app.run.control.Dialog_Answer = 1;
    question().Load();
    EXPECT_EQ(app.run.control.Dialog_Answer, 2); // closing it answers VDD first
    EXPECT_TRUE(question().Label1.Caption().starts_with(
        "PIC16F684は\r\n「内部オシレータモード」かつ「ＭＣＬＲデジタルインプット」"));
    EXPECT_TRUE(question().Label1.Caption().ends_with(
        "（パワーアップシーケンスオプションで再設定可能です。）"));
    EXPECT_EQ(question().Command1.Caption(), "VPP-FIRST (推奨)");
    EXPECT_EQ(question().Command2.Caption(), "VDD-FIRST");
    const auto& main = app.frmMain();
    EXPECT_EQ(question().Left() + question().Width() / 2, main.Left() + main.Width() / 2);
    EXPECT_EQ(question().Top() + question().Height() / 2, main.Top() + main.Height() / 2);
}

TEST_F(PowerUpQuestion, EachButtonAnswersAndCloses) {
    question().Show();
    question().Command1.press();
    EXPECT_EQ(app.run.control.Dialog_Answer, 1);
    EXPECT_FALSE(question().Loaded());
    question().Show();
    question().Command2.press();
    EXPECT_EQ(app.run.control.Dialog_Answer, 2);
    EXPECT_FALSE(question().Loaded());
}
