/*
 * Checks the two PIC18 progress forms and the PIC18 control lock. The step form, stepProgress, is
 * probed one value at a time through drawnValues to see which values redraw. The percent form,
 * percentProgress, is given the last drawn percent and draws only when the percent changes.
 * msgProgressBar_Change keeps that percent in app.run.control, so it carries from one run to the
 * next. Control_Disable and Control_Enable are checked on the main window's locked controls and on
 * the extended program window's buttons, for a device with and without data EEPROM.
 */
#include "core/ops/ControlLock.h"
#include "core/ops/PIC18_MODULE_ControlLock.h"
#include "core/ops/PIC18_MODULE_Progress.h"
#include "support/TestApp.h"
#include "ui/windows/frmExtend_Program.h"

#include <gtest/gtest.h>

#include <vector>

using namespace corvex;
using PIC18_MODULE::percentProgress;
using PIC18_MODULE::stepProgress;

namespace {

// Collects each whole value from 0 to the maximum whose "ON" step has a draw; the cast truncates a
// fractional maximum.
std::vector<int> drawnValues(double maximum) {
    std::vector<int> drawn;
    for (int v = 0; v <= static_cast<int>(maximum); ++v)
        if (stepProgress("ON", 0, maximum, v).draw)
            drawn.push_back(v);
    return drawn;
}

} // namespace

TEST(PIC18_MODULE_Progress, StepFormDrawsAboutTwoHundredTimesAndNeverBelowOneHundred) {
    // With a maximum of 16 even value 0 is not drawn.
    EXPECT_TRUE(drawnValues(16).empty());
    EXPECT_TRUE(stepProgress("OFF", 0, 0, 0).hide);
    const auto thousand = drawnValues(1000);
    // For 1000 a step is 1000 / 200 = 5, so the drawn values are 0, 5, …, 1000: 201 of them.
    ASSERT_EQ(thousand.size(), 201u);
    EXPECT_EQ(thousand[1], 5);
    EXPECT_EQ(stepProgress("ON", 0, 1000, 5).draw->percent, "0%");
    // 995 of 1000 shows 99%, not 100%.
    EXPECT_EQ(stepProgress("ON", 0, 1000, 995).draw->percent, "99%");
    // The last value hides the display first and draws it at 100 %.
    const ProgressStep last = stepProgress("ON", 0, 1000, 1000);
    EXPECT_TRUE(last.hide);
    EXPECT_EQ(last.draw->percent, "100%");
    // A maximum from 100 to 199 has no whole step of a two-hundredth: every value draws.
    EXPECT_EQ(drawnValues(150).size(), 151u);
}

TEST(PIC18_MODULE_Progress, PercentFormDrawsOncePerPercentAndRemembersTheLastAcrossRuns) {
    test::TestApp t;
    App& app = t.app;
    int draws = 0;
    // Starts from the percent kept in the app, so value 0 at 0 % is not a change.
    std::int32_t last = app.run.control.Progress_Last_Percent;
    for (int v = 0; v <= 512; ++v) {
        const auto progress = percentProgress("ON", 0, 512, v, last);
        draws += progress.step.draw ? 1 : 0;
        last = progress.percent;
    }
    EXPECT_EQ(draws, 100); // 1 % to 100 %; 0 % equals the start-up value
    for (int v = 0; v <= 512; ++v)
        PIC18_MODULE::msgProgressBar_Change(app, "ON", 0, 512, v);
    EXPECT_EQ(app.run.control.Progress_Last_Percent, 100);
    // The next run starts at 0 %, which differs from the 100 % kept: drawn.
    PIC18_MODULE::msgProgressBar_Change(app, "ON", 0, 512, 0);
    EXPECT_TRUE(app.frmMain().P_Bar.Visible());
    EXPECT_EQ(app.frmMain().Lbl_Persent.Caption(), "0%");
    // "OFF" hides both the bar and its label and resets the kept percent to 0, so the next run
    // draws its 0 %.
    PIC18_MODULE::msgProgressBar(app, "OFF", 0, 0, 0);
    EXPECT_FALSE(app.frmMain().P_Bar.Visible());
    EXPECT_FALSE(app.frmMain().Lbl_Persent.Visible());
    EXPECT_EQ(app.run.control.Progress_Last_Percent, 0);
}

// Both windows' operation buttons; the extended window's data-EEPROM buttons come back only
// for a device with data EEPROM.
TEST(PIC18_MODULE_ControlLock, LocksEveryOperationControlOfBothWindows) {
    // A fresh TestApp for each size, so nothing from the 256-byte pass carries into the 0-byte
    // one.
    for (const std::int32_t eepromBytes : {256, 0}) {
        test::TestApp t;
        App& app = t.app;
        app.device.values.PGM_TYPE = "18F_00";
        // Control_Enable follows EEPROM_BYTE for the data-EEPROM buttons checked at the end of the
        // loop.
        app.device.values.EEPROM_BYTE = eepromBytes;
        auto& window = app.frmExtend_Program();
        PIC18_MODULE::Control_Disable(app);
        for (forms::Control* control : lockedControls(app.frmMain()))
            EXPECT_FALSE(control->Enabled()) << control->Name();
        EXPECT_FALSE(window.Cmd_Chip_Erace.Enabled());
        for (const forms::CommandButton* button : window.areaButtons())
            EXPECT_FALSE(button->Enabled()) << button->Name();
        // The disable must also repaint, or the greyed controls would not show during a long
        // operation.
        EXPECT_GT(t.host->repaintCount, 0);
        PIC18_MODULE::Control_Enable(app);
        for (forms::Control* control : lockedControls(app.frmMain()))
            EXPECT_TRUE(control->Enabled()) << control->Name();
        EXPECT_TRUE(window.Cmd_Chip_Erace.Enabled());
        EXPECT_TRUE(window.Cmd_PGM_Program.Enabled());
        EXPECT_TRUE(window.Cmd_PGM_PcbufferClear.Enabled());
        // These five come back only when the device has data EEPROM.
        for (const forms::CommandButton* button :
             {&window.Cmd_DATA_Read, &window.Cmd_DATA_Program, &window.Cmd_DATA_Erase,
              &window.Cmd_DATA_PcbufferClear, &window.Cmd_EEDATA_modify})
            EXPECT_EQ(button->Enabled(), eepromBytes != 0) << button->Name();
    }
}
