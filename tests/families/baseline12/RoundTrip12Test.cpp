// The three 12-bit flash modules through a chip's life on the emulated board, with the chip's
// real sizes: blank check of a new chip, programming, verification, read-back into cleared
// buffers, chip erase and the blank check after it. The calibrated parts keep their OSCCAL
// word and its backup throughout.

#include "families/baseline12/BlankRun.h"
#include "families/baseline12/Erase.h"
#include "families/baseline12/ProgramRun.h"
#include "families/baseline12/ReadVerify.h"
#include "ui/ops/OperationFrame.h"

#include "Bench12.h"
#include "run/MainCommandClosing.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace corvex;
using test::Bench12;

namespace {

class RoundTrip12 : public testing::TestWithParam<const char*> {};

TEST_P(RoundTrip12, BlankProgramVerifyReadEraseBlank) {
    Bench12 bench(GetParam());
    App& app = bench.app();
    const families::baseline12::Profile& profile = bench.profile;
    const std::uint32_t p = bench.words();
    const std::uint16_t osccal = bench.osccal();
    const std::uint16_t backup = bench.backup();

    families::baseline12::Blank_All(app, profile);
    run::closeMainCommand(app, run::OperationCommand::Blank);
    EXPECT_TRUE(app.run.report.Status12_Msg.ends_with(
        profile.calibration ? "◎DEVICE ERASED ( CALIB AND BACKUP OSC DATA EXIST )"
                            : "◎DVICE BULK ERASED ( COMPLETE )"))
        << app.run.report.Status12_Msg;

    bench.fillImage(0x155);
    app.frmMain().Chk_12F_CalibData_Select.Value = forms::vbChecked;
    bench.reopen();
    families::baseline12::Program_All(app, profile);
    run::closeMainCommand(app, run::OperationCommand::Program);
    EXPECT_EQ(app.run.report.Status12_Msg, profile.successLine) << bench.status();
    for (std::uint32_t a = 0; a + 1 < p; ++a)
        ASSERT_EQ(bench.programWord(a), (a * 0x2B7u + 0x155) & 0x0FFF) << "word " << a;
    EXPECT_EQ(bench.config(), 0x0FFA);
    EXPECT_EQ(bench.chip().read(p + 1), 0x0FF2);
    if (profile.calibration) {
        EXPECT_EQ(bench.osccal(), osccal);
        EXPECT_EQ(bench.backup(), backup);
    }

    bench.reopen();
    families::baseline12::Verify_All(app, profile);
    run::closeMainCommand(app, run::OperationCommand::Verify);
    EXPECT_TRUE(bench.status().starts_with("ベリファイは正常終了しました。")) << bench.status();
    const std::vector<std::uint8_t> written(app.buffers.PGM_Buffer.begin(),
                                            app.buffers.PGM_Buffer.begin() + 2 * p);

    std::fill(app.buffers.PGM_Buffer.begin(), app.buffers.PGM_Buffer.end(), 0);
    app.buffers.CFG_Image.fill(0);
    bench.reopen();
    families::baseline12::Read_All(app, profile);
    run::closeMainCommand(app, run::OperationCommand::Read);
    EXPECT_TRUE(bench.status().starts_with("読み出し完了。")) << bench.status();
    for (std::uint32_t i = 0; i < 2 * p; ++i)
        ASSERT_EQ(app.buffers.PGM_Buffer[i], written[i]) << "byte " << i;
    EXPECT_EQ(app.frmMain().Text_ID.Text(), "12AB");
    EXPECT_EQ(app.buffers.CFG_Image[14], 0x0F);
    EXPECT_EQ(app.buffers.CFG_Image[15], 0xFA);

    bench.reopen();
    families::baseline12::Chip_Erase(app, profile);
    EXPECT_EQ(bench.status(), "DEVICE ERASED ");
    bench.reopen();
    families::baseline12::Blank_All(app, profile);
    run::closeMainCommand(app, run::OperationCommand::Blank);
    EXPECT_TRUE(app.run.report.Status12_Msg.ends_with(
        profile.calibration ? "◎DEVICE ERASED ( CALIB AND BACKUP OSC DATA EXIST )"
                            : "◎DVICE BULK ERASED ( COMPLETE )"))
        << app.run.report.Status12_Msg;
    if (profile.calibration) {
        EXPECT_EQ(bench.osccal(), osccal);
        EXPECT_EQ(bench.backup(), backup);
    }
    EXPECT_TRUE(bench.host().shownModal.empty()); // a new chip is not asked about
}

INSTANTIATE_TEST_SUITE_P(Modules, RoundTrip12,
                         testing::Values("PIC10F200", "PIC10F206", "PIC12F509", "PIC16F57",
                                         "PIC16F54"));

} // namespace

// The operation buttons of the main window reach the modules through their dispatch.
TEST(Buttons12, EveryDeviceOfTheModulesThroughTheMainWindow) {
    for (const char* device : {"PIC10F202", "PIC12F508", "PIC16F57", "PIC16F54"}) {
        Bench12 bench(device);
        App& app = bench.app();
        app.link.MSCom.setPortOpen(false);
        bench.fillImage(0x2A);
        app.frmMain().Chk_12F_CalibData_Select.Value = forms::vbChecked;
        ui::runMainCommand(app, run::OperationCommand::Program);
        EXPECT_EQ(app.run.report.Status12_Msg, bench.profile.successLine) << device;
        ui::runMainCommand(app, run::OperationCommand::Verify);
        EXPECT_TRUE(bench.status().starts_with("ベリファイは正常終了しました。")) << device;
        ui::runMainCommand(app, run::OperationCommand::Read);
        EXPECT_TRUE(bench.status().starts_with("読み出し完了。")) << device;
        ui::runMainCommand(app, run::OperationCommand::Blank);
        EXPECT_TRUE(app.run.report.Status12_Msg.ends_with("★DEVICE NOT ERASED")) << device;
        EXPECT_FALSE(app.link.MSCom.PortOpen()) << device;
        EXPECT_TRUE(app.frmMain().Command_program.Enabled()) << device;
    }
}
