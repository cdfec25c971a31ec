// The blank check of a 12-bit flash chip shows what the chip holds without changing what the
// user loaded: the configuration and ID words of the image and the configuration grid stay
// as they were, and the next programming run writes the loaded word again.

#include "device/ops/ConfigGrid.h"
#include "families/baseline12/BlankRun.h"
#include "families/baseline12/Erase.h"
#include "families/baseline12/ProgramRun.h"
#include "families/baseline12/ReadVerify.h"

#include "Bench12.h"
#include "run/MainCommandClosing.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace corvex;
using test::Bench12;

namespace {

class BlankKeepsImage12 : public testing::TestWithParam<const char*> {};

TEST_P(BlankKeepsImage12, LoadedConfigurationSurvivesEraseAndBlankCheck) {
    Bench12 bench(GetParam());
    App& app = bench.app();
    bench.fillImage(0x2C3);
    app.buffers.CFG_Image[15] = 0xEB; // the loaded configuration word 0x0FEB
    app.device.values.config.CFG_Value[1] = 0x0FEB;
    Mod_HFGrid::HFGrid_Refresh(app);
    app.frmMain().Chk_12F_CalibData_Select.Value = forms::vbChecked;
    families::baseline12::Program_All(app, bench.profile);
    run::closeMainCommand(app, run::OperationCommand::Program);
    ASSERT_EQ(app.run.report.Status12_Msg, bench.profile.successLine) << bench.status();
    ASSERT_EQ(bench.config(), 0x0FEB);

    const auto image = app.buffers.CFG_Image;
    const auto words = app.device.values.config.CFG_Value;
    const std::string grid = app.frmMain().HFGrid[1].TextMatrix(0, 1);
    bench.reopen();
    families::baseline12::Chip_Erase(app, bench.profile);
    ASSERT_EQ(bench.config(), 0x0FFF);
    bench.reopen();
    families::baseline12::Blank_All(app, bench.profile);
    run::closeMainCommand(app, run::OperationCommand::Blank);
    // The report says what the chip holds ...
    EXPECT_NE(app.run.report.Status12_Msg.find("●CONFIG = BLANK"), std::string::npos)
        << app.run.report.Status12_Msg;
    // ... and the image, the words behind the grid and the grid say what the user loaded.
    EXPECT_EQ(app.buffers.CFG_Image, image);
    EXPECT_EQ(app.device.values.config.CFG_Value, words);
    EXPECT_EQ(app.frmMain().HFGrid[1].TextMatrix(0, 1), grid);

    bench.reopen();
    families::baseline12::Program_All(app, bench.profile);
    run::closeMainCommand(app, run::OperationCommand::Program);
    EXPECT_EQ(app.run.report.Status12_Msg, bench.profile.successLine) << bench.status();
    EXPECT_EQ(bench.config(), 0x0FEB);
    bench.reopen();
    families::baseline12::Verify_All(app, bench.profile);
    run::closeMainCommand(app, run::OperationCommand::Verify);
    EXPECT_TRUE(bench.status().starts_with("ベリファイは正常終了しました。")) << bench.status();
}

// The ID words the image holds are those the verification compares: a blank check of an
// erased chip leaves them, so the verification still finds the erased chip different.
TEST_P(BlankKeepsImage12, VerifyAfterBlankCheckStillComparesTheLoadedIdWords) {
    Bench12 bench(GetParam());
    App& app = bench.app();
    for (std::size_t k = 0; k < 4; ++k) {
        app.buffers.CFG_Image[2 * k] = 0x0F;
        app.buffers.CFG_Image[2 * k + 1] = static_cast<std::uint8_t>(0xF1 + k);
    }
    std::fill(app.buffers.PGM_Buffer.begin(), app.buffers.PGM_Buffer.end(), 0xFF);
    for (std::uint32_t a = 0; a < bench.words(); ++a)
        app.buffers.PGM_Buffer[2 * a] = 0x0F;
    app.buffers.CFG_Image[14] = 0x0F;
    app.buffers.CFG_Image[15] = 0xFF;
    families::baseline12::Blank_All(app, bench.profile);
    run::closeMainCommand(app, run::OperationCommand::Blank);
    bench.reopen();
    families::baseline12::Verify_All(app, bench.profile);
    run::closeMainCommand(app, run::OperationCommand::Verify);
    EXPECT_EQ(app.run.steps.PGM_Step_Result, "ERROR") << bench.status();
    EXPECT_EQ(app.buffers.CFG_Image[1], 0xF1);
}

INSTANTIATE_TEST_SUITE_P(Modules, BlankKeepsImage12,
                         testing::Values("PIC10F206", "PIC12F509", "PIC16F57", "PIC16F54"));

} // namespace
