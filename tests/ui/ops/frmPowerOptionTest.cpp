// The power-up option window: the order reversed at once and kept, the delay taken only as a
// byte.
#include "ui/windows/frmPowerOption.h"

#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace corvex::ui {
namespace {

// The caption expected when POWER_MODE is "VPP"; VddFirst goes with "VDD", as the load test checks
// by reloading after changing the mode.
constexpr const char* VppFirst = "パワーアップシーケンス ： ＶＰＰ　⇒　ＶＤＤ";
constexpr const char* VddFirst = "パワーアップシーケンス ： ＶＤＤ　⇒　ＶＰＰ";

// Each test builds a fresh TestApp, and the constructor puts the device at VDD first with a delay
// of 5 before any Show, so the window reads these values on load.
struct PowerOption : ::testing::Test {
    test::TestApp t;
    App& app = t.app;
    frmPowerOption& window = app.frmPowerOption();

    PowerOption() {
        app.device.values.POWER_MODE = "VDD";
        app.device.values.VDD_VPP_DELAY = 5;
    }
};

TEST_F(PowerOption, LoadShowsTheExplanationTheOrderAndTheDelay) {
    window.Show();
    EXPECT_TRUE(window.Label1.Caption().starts_with(
        "ＰＩＣマイコンは、VDD=5Vを印加後、VPP=12Vを印加しプログラミングモードに入ります。一部"));
    EXPECT_NE(window.Label1.Caption().find("推奨しておりません。\r\n\r\nしかし、"),
              std::string::npos);
    EXPECT_TRUE(window.Label1.Caption().ends_with("VDD-VPP設定でお使いください。"));
    EXPECT_EQ(window.Label2.Caption(), VddFirst);
    EXPECT_EQ(window.Text1.Text(), "5");
    // Unload and then Show loads the window again, so Label2 is rebuilt from the new POWER_MODE
    // rather than kept from the first load.
    window.Unload();
    app.device.values.POWER_MODE = "VPP";
    window.Show();
    EXPECT_EQ(window.Label2.Caption(), VppFirst);
}

TEST_F(PowerOption, ReversingActsAtOnceAndCancelKeepsIt) {
    window.Show();
    // The toggle writes POWER_MODE straight away and relabels Label2, without waiting for OK or
    // Apply.
    window.Cmd_Power_up_toggle.press();
    EXPECT_EQ(app.device.values.POWER_MODE, "VPP");
    EXPECT_EQ(window.Label2.Caption(), VppFirst);
    window.Cmd_Power_up_toggle.press();
    EXPECT_EQ(app.device.values.POWER_MODE, "VDD");
    EXPECT_EQ(window.Label2.Caption(), VddFirst);
    window.Cmd_Power_up_toggle.press();
    // Cancel closes without reading Text1, so the delay stays 5, while the mode toggled to VPP is
    // kept because the toggle had already written it.
    window.Text1.Text = "50"; // typed, not applied
    window.cmdCancel.press();
    EXPECT_FALSE(window.Loaded());
    EXPECT_EQ(app.device.values.POWER_MODE, "VPP");
    EXPECT_EQ(app.device.values.VDD_VPP_DELAY, 5);

    // A device without a known order is left as it is.
    app.device.values.POWER_MODE = "";
    window.Show();
    window.Cmd_Power_up_toggle.press();
    EXPECT_EQ(app.device.values.POWER_MODE, "");
}

TEST_F(PowerOption, TheDelayIsAByteOfMilliseconds) {
    struct Case {
        const char* text;
        int stored; // -1: refused, the delay stays
    };
    // Accepted texts are trimmed and rounded to the nearest whole number, with halves going to the
    // even neighbour (2.5 becomes 2, 3.5 becomes 4, -0.4 becomes 0); anything outside 0 to 255 or
    // not a plain number is refused.
    const Case cases[] = {
        {"0", 0},   {"100", 100},   {"255", 255}, {" 7 ", 7},  {"2.5", 2},
        {"3.5", 4}, {"255.4", 255}, {"-0.4", 0},  {"256", -1}, {"-1", -1},
        {"", -1},   {"abc", -1},    {"1e9", -1},
    };
    window.Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Resetting to 9 before each case means a refused text shows up as an unchanged 9, not as
        // the value left by the previous case.
        app.device.values.VDD_VPP_DELAY = 9;
        // Message boxes are counted before each press, so a refusal must add exactly one
        // exclamation box and an accepted value must add none.
        const std::size_t boxes = t.host->boxes.size();
        window.Text1.Text = c.text;
        window.cmdApply.press();
        EXPECT_TRUE(window.Loaded());
        if (c.stored < 0) {
            EXPECT_EQ(app.device.values.VDD_VPP_DELAY, 9);
            // ASSERT rather than EXPECT, so back() is never read when no box was added.
            ASSERT_EQ(t.host->boxes.size(), boxes + 1);
            EXPECT_EQ(t.host->boxes.back().style, forms::vbExclamation);
        } else {
            EXPECT_EQ(app.device.values.VDD_VPP_DELAY, c.stored);
            EXPECT_EQ(t.host->boxes.size(), boxes);
        }
    }
}

// OK refuses 300 like Apply does and leaves the window open with the delay still 5; only after 120
// is taken does it close.
TEST_F(PowerOption, OkTakesTheDelayAndClosesOnlyWhenItIsOne) {
    window.Show();
    window.Text1.Text = "300";
    window.cmdOK.press();
    EXPECT_TRUE(window.Loaded());
    EXPECT_EQ(app.device.values.VDD_VPP_DELAY, 5);
    window.Text1.Text = "120";
    window.cmdOK.press();
    EXPECT_FALSE(window.Loaded());
    EXPECT_EQ(app.device.values.VDD_VPP_DELAY, 120);
}

TEST_F(PowerOption, TheMenuShowsItModally) {
    // The handler runs while the window is shown modally, so the mode reading VPP afterwards
    // proves the toggle was pressed inside that modal showing.
    t.host->onModal("frmPowerOption", [](forms::Form& f) {
        static_cast<frmPowerOption&>(f).Cmd_Power_up_toggle.press();
    });
    app.frmMain().mnuPowerOptuion_Click();
    EXPECT_EQ(t.host->shownModal, std::vector<std::string>{"frmPowerOption"});
    EXPECT_EQ(app.device.values.POWER_MODE, "VPP");
}

} // namespace
} // namespace corvex::ui
