// The status line, progress display and device guards on the main window itself.

#include "core/ops/BlankSkipSetting.h"
#include "core/ops/DeviceSelectCheck.h"
#include "core/ops/ProgressDisplay.h"
#include "core/ops/StatusLine.h"
#include "core/ops/ViewClear.h"

#include "support/TestApp.h"

#include "forms/TestHost.h"
#include "ui/windows/frmMain.h"

#include <gtest/gtest.h>

using namespace corvex;

namespace {

// Each test builds a fresh app, so the message boxes and focus moves the host records start out
// empty; host() casts the app's host to TestHost to read those records.
struct MainWindowFixture : testing::Test {
    std::unique_ptr<App> app = test::makeTestApp();
    ui::frmMain& frm = app->frmMain();
    forms::TestHost& host() { return static_cast<forms::TestHost&>(app->host()); }
};

} // namespace

// A leading "red" mark is cut from the text and turns the label red. The extra text is always
// joined after one space, so an empty extra leaves a trailing space.
TEST_F(MainWindowFixture, StatusLineShowsRedAndBlackMessages) {
    Module1::msgCmt(*app, "redライターを検出できませんでした。");
    EXPECT_EQ(frm.LabelCmt.Caption(), "ライターを検出できませんでした。 ");
    EXPECT_EQ(frm.LabelCmt.ForeColor(), forms::RGB(255, 0, 0));
    Module1::msgCmt(*app, "プログラム中", "0x0010");
    EXPECT_EQ(frm.LabelCmt.Caption(), "プログラム中 0x0010");
    EXPECT_EQ(frm.LabelCmt.ForeColor(), forms::vbBlack);
}

// msgCmt_Add starts a new line after "\r\n", and the whole label takes the colour of the last
// message only. The " RED" mark (one leading space) turns everything red, and the plain "終了" turns
// it all black again.
TEST_F(MainWindowFixture, StatusLineAddsLinesAndTheLastColourHoldsForAll) {
    Module1::msgCmt(*app, "ベリファイ中");
    Module1::msgCmt_Add(*app, " REDベリファイエラー", "0x0123");
    EXPECT_EQ(frm.LabelCmt.Caption(), "ベリファイ中 \r\nベリファイエラー 0x0123");
    EXPECT_EQ(frm.LabelCmt.ForeColor(), forms::vbRed);
    Module1::msgCmt_Add(*app, "終了");
    EXPECT_EQ(frm.LabelCmt.Caption(), "ベリファイ中 \r\nベリファイエラー 0x0123\r\n終了 ");
    EXPECT_EQ(frm.LabelCmt.ForeColor(), forms::vbBlack);
}

// The bar shows on the first call, then moves only at tenths of the maximum, and the percentage
// follows the value.
TEST_F(MainWindowFixture, ProgressIsDrawnHiddenAndDrawnAgainAtTheEnd) {
    Module1::msgProgressBar(*app, "ON", 0, 1000, 0);
    EXPECT_TRUE(frm.P_Bar.Visible());
    EXPECT_TRUE(frm.Lbl_Persent.Visible());
    EXPECT_EQ(frm.Lbl_Persent.Caption(), "0%");
    Module1::msgProgressBar(*app, "ON", 0, 1000, 370);
    EXPECT_EQ(frm.P_Bar.Max(), 1000);
    EXPECT_EQ(frm.P_Bar.Value(), 370);
    EXPECT_EQ(frm.Lbl_Persent.Caption(), "37%");
    Module1::msgProgressBar(*app, "ON", 0, 1000, 375); // not a tenth: nothing changes
    EXPECT_EQ(frm.P_Bar.Value(), 370);
    Module1::msgProgressBar(*app, "ON", 0, 1000, 1000);
    EXPECT_TRUE(frm.P_Bar.Visible());
    EXPECT_EQ(frm.Lbl_Persent.Caption(), "100%");
    // Reaching a maximum of 1023 hides the bar and the percentage, while 1000 of 1000 above left
    // them visible.
    Module1::msgProgressBar(*app, "ON", 0, 1023, 1023);
    EXPECT_FALSE(frm.P_Bar.Visible());
    EXPECT_FALSE(frm.Lbl_Persent.Visible());
    // 1020 of 1023 is 99.7 percent, shown as "99%": the percentage is cut, not rounded.
    Module1::msgProgressBar(*app, "ON", 0, 1023, 1020);
    EXPECT_EQ(frm.Lbl_Persent.Caption(), "99%");
    Module1::msgProgressBar(*app, "OFF", 0, 0, 0);
    EXPECT_FALSE(frm.P_Bar.Visible());
    EXPECT_FALSE(frm.Lbl_Persent.Visible());
}

// With a maximum of 99, no value from 0 to 98 makes the bar visible.
TEST_F(MainWindowFixture, ProgressBelowAHundredIsNeverShown) {
    for (int v = 0; v < 99; ++v)
        Module1::msgProgressBar(*app, "ON", 0, 99, v);
    EXPECT_FALSE(frm.P_Bar.Visible());
}

// With no device name, the check returns "NG", shows one exclamation box, moves focus to the
// device list and puts the same prompt on the status line in black. Once a name is set it returns
// "OK" and adds no box.
TEST_F(MainWindowFixture, AnOperationNeedsAChosenDevice) {
    EXPECT_EQ(Module1::Device_Select_Check(*app), "NG");
    ASSERT_EQ(host().boxes.size(), 1u);
    EXPECT_EQ(host().boxes[0].prompt, "MCUを選んでください。");
    EXPECT_EQ(host().boxes[0].title, "ｲﾝﾌｫﾒｰｼｮﾝ");
    EXPECT_EQ(host().boxes[0].style, forms::vbExclamation);
    EXPECT_EQ(host().focus, std::vector<std::string>{"frmMain.Combo_device"});
    EXPECT_EQ(frm.LabelCmt.Caption(), "MCUを選んでください。 ");
    EXPECT_EQ(frm.LabelCmt.ForeColor(), forms::vbBlack);

    app->device.Device_Name = "PIC16F84A";
    EXPECT_EQ(Module1::Device_Select_Check(*app), "OK");
    EXPECT_EQ(host().boxes.size(), 1u);
}

// "flash" marks the devices that allow blank skip. The program button gets the skip line only when
// the device allows it and the menu is checked. The menu and the extended-program button are
// enabled by the device alone, and the check mark is left as set.
TEST_F(MainWindowFixture, BlankSkipFollowsTheMarkAndTheFamily) {
    const std::string plain = "プログラム(&P)";
    const std::string skip = plain + "\r\nﾌﾞﾗﾝｸﾁｪｯｸ ｽｷｯﾌﾟ";
    const struct {
        const char* device;
        bool checked;
        bool flash;
    } cases[] = {{"PIC16F84A", true, true},   {"PIC16F84A", false, true},
                 {"PIC12F675", true, true},   {"PIC10F200", true, true},
                 {"PIC18F4550", true, true},  {"QX-BRD877A", true, true},
                 {"PIC12C508A", true, false}, {"PIC16C57", true, false},
                 {"", true, false},           {"pic16f84a", true, false}};
    // An empty name and the lower-case "pic16f84a" both count as not allowing it, so the device
    // match is case-sensitive.
    for (const auto& c : cases) {
        app->device.Device_Name = c.device;
        frm.mnuBlankSkip.Checked = c.checked;
        Module1::BlankSkip_Setting(*app);
        EXPECT_EQ(frm.Command_program.Caption(), c.flash && c.checked ? skip : plain) << c.device;
        EXPECT_EQ(frm.mnuBlankSkip.Enabled(), c.flash) << c.device;
        EXPECT_EQ(frm.Cmd_Extend_Program.Enabled(), c.flash) << c.device;
        EXPECT_EQ(frm.mnuBlankSkip.Checked(), c.checked) << c.device;
    }
}

// The program view is disabled first to show that clearing also enables it again.
TEST_F(MainWindowFixture, ChoosingAnotherDeviceEmptiesTheViews) {
    frm.RichTxtPgmMem.Enabled = false;
    frm.RichTxtPgmMem.Text = "0000: 3FFF";
    frm.rText_EepromMem.Text = "00: FF";
    frm.Text_ID.Text = "1234";
    frm.Text_Config1.Caption = "3FFF";
    frm.Text_Config2.Caption = "3FFF";
    frm.Label_pm_size.Caption = "2K";
    frm.Label_ed_size.Caption = "128";
    Module1::PGM_View_Clear(*app);
    EXPECT_TRUE(frm.RichTxtPgmMem.Enabled());
    EXPECT_EQ(frm.RichTxtPgmMem.Text(), "");
    EXPECT_EQ(frm.rText_EepromMem.Text(), "");
    EXPECT_EQ(frm.Text_ID.Text(), "");
    EXPECT_EQ(frm.Text_Config1.Caption(), "");
    EXPECT_EQ(frm.Text_Config2.Caption(), "");
    EXPECT_EQ(frm.Label_pm_size.Caption(), "");
    EXPECT_EQ(frm.Label_ed_size.Caption(), "");
}
