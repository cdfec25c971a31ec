#include "families/pic18/Blank.h"
#include "families/pic18/Read.h"

#include "run/MainCommandClosing.h"
#include "support/Pic18Bench.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace corvex;
using std::chrono::seconds;

namespace {

TEST(PIC18_ReadFailures, AProgramChunkThatDoesNotComeEndsTheRead) {
    test::Pic18Bench bench("PIC18F1320");
    App& app = bench.app();
    bench.board().inject(sim::Fault::truncate("Xrsp", 40)); // two chunks and a half
    app.buffers.PGM_Buffer[0x40] = 0x77;
    families::pic18::Read_All(app, families::pic18::kPIC18F1320);
    run::closeMainCommand(app, run::OperationCommand::Read, run::ControlsBack::BothWindows);
    EXPECT_EQ(app.run.steps.PGM_Step_Result, "NG");
    EXPECT_EQ(bench.status(), "プログラムメモリ リードエラー。 ");
    EXPECT_EQ(app.buffers.PGM_Buffer[0x1F], 0xFF); // the chunks taken are kept
    EXPECT_EQ(app.buffers.PGM_Buffer[0x40], 0x77);
    EXPECT_EQ(bench.sent().find("Xrsd"), std::string::npos);
    EXPECT_EQ(bench.workFile("LOG_NEW0.txt"), "");
    EXPECT_TRUE(app.frmMain().Command_read.Enabled());
    EXPECT_FALSE(app.link.MSCom.PortOpen());
}

// The controls stay locked until the whole read has ended.
TEST(PIC18_ReadFailures, TheControlsStayLockedWhileTheEepromAndConfigurationAreRead) {
    test::Pic18Bench bench("PIC18F2320");
    App& app = bench.app();
    bool unlockedMidway = false;
    bench.host().duringDoEvents = [&] {
        if (!bench.status().starts_with("リード..........リード終了") &&
            app.frmMain().Command_read.Enabled() && app.link.MSCom.PortOpen())
            unlockedMidway = true;
    };
    families::pic18::Read_All(app, families::pic18::kPIC18F1320);
    run::closeMainCommand(app, run::OperationCommand::Read, run::ControlsBack::BothWindows);
    EXPECT_FALSE(unlockedMidway);
    EXPECT_TRUE(app.frmMain().Command_read.Enabled());
}

TEST(PIC18_ReadFailures, EepromReplyShortOrWithoutEndMark) {
    struct Case {
        sim::Fault fault;
        const char* status;
    };
    const Case cases[] = {
        {sim::Fault::truncate("Xrsd", 100),
         "ＥＥＰＲＯＭデータメモリ読み出し失敗。　　読み出しデータ不足。 "},
        {sim::Fault::wrongEndMark("Xrsd", {0x21}),
         "ＥＥＰＲＯＭデータメモリ読み出し失敗。　　終了コードを受信できませんでした。 "},
    };
    for (const Case& c : cases) {
        test::Pic18Bench bench("PIC18F1320");
        App& app = bench.app();
        bench.chip().setEeprom(3, 0x12);
        app.buffers.EE_Buffer[3] = 0x99;
        bench.board().inject(c.fault);
        const auto start = bench.clock().now();
        families::pic18::Read_All(app, families::pic18::kPIC18F1320);
        run::closeMainCommand(app, run::OperationCommand::Read, run::ControlsBack::BothWindows);
        EXPECT_LE(bench.clock().now() - start, seconds(12));
        EXPECT_EQ(app.run.steps.EE_Step_Result, "NG");
        EXPECT_EQ(bench.status(), c.status);
        EXPECT_EQ(app.buffers.EE_Buffer[3], 0x99); // unchanged
        EXPECT_EQ(bench.workFile("LOG_NEW0.txt"), "");
    }
}

TEST(PIC18_ReadFailures, ASilentConfigurationReadIsAFailure) {
    test::Pic18Bench bench("PIC18F1320");
    App& app = bench.app();
    test::injectWhenShown(bench, "リード..........コンフィギュレーション",
                          sim::Fault::silence("Xrsc"));
    families::pic18::Read_All(app, families::pic18::kPIC18F1320);
    run::closeMainCommand(app, run::OperationCommand::Read, run::ControlsBack::BothWindows);
    EXPECT_EQ(app.run.steps.CFG_Step_Result, "NG");
    EXPECT_EQ(bench.status(),
              "コンフィギュレーションワード読み出し失敗。　　読み出しデータ不足。 ");
    EXPECT_EQ(app.frmMain().LabelCmt.ForeColor(), forms::vbRed);
    EXPECT_EQ(bench.workFile("LOG_NEW0.txt"), "");
    EXPECT_FALSE(app.device.values.config.CFG_Read_Flag);
}

TEST(PIC18_BlankFailures, EachAreaFailsWithinItsBound) {
    struct Case {
        sim::Fault fault;
        const char* results;
        seconds atMost;
    };
    const Case cases[] = {
        {sim::Fault::silence("Xbs"), "EROKOK", seconds(91)},
        {sim::Fault::wrongEndMark("Xbs", {0x00}), "EROKOK", seconds(1)},
        {sim::Fault::truncate("Xrsd", 10), "OKEROK", seconds(11)},
        {sim::Fault::noEndMark("Xrsd"), "OKEROK", seconds(11)},
        {sim::Fault::wrongEndMark("Xrsd", {0x21}), "OKNGOK", seconds(1)},
        {sim::Fault::silence("Xrsc"), "OKOKER", seconds(11)},
    };
    for (const Case& c : cases) {
        test::Pic18Bench bench("PIC18F2320");
        App& app = bench.app();
        bench.board().inject(c.fault);
        const auto start = bench.clock().now();
        families::pic18::Blank_All(app, families::pic18::kPIC18F1320);
        run::closeMainCommand(app, run::OperationCommand::Blank, run::ControlsBack::BothWindows);
        EXPECT_LE(bench.clock().now() - start, c.atMost) << c.results;
        EXPECT_EQ(app.run.steps.Result_List, c.results);
        ASSERT_EQ(bench.host().boxes.size(), 1u);
        EXPECT_TRUE(app.frmMain().Command_blank.Enabled());
        EXPECT_FALSE(app.link.MSCom.PortOpen());
    }
}

TEST(PIC18_Blank, TheProgramCheckCountsTheSecondsTheBoardWorks) {
    auto model = *sim::findChipModel("PIC18F1320");
    model.times.scanWord = std::chrono::microseconds(1221); // 4096 words: 5.0 s
    test::Pic18Bench bench("PIC18F1320", model);
    App& app = bench.app();
    std::vector<std::string> shown;
    bench.host().duringDoEvents = [&] {
        const std::string status = bench.status();
        if (status.ends_with("秒経過") && (shown.empty() || shown.back() != status))
            shown.push_back(status);
    };
    EXPECT_EQ(families::pic18::Blank_PGM(app, families::pic18::kPIC18F1320), "OK");
    const std::string message =
        "ブランクチェック中..........ＦＬＡＳＨコードメモリー.....３０秒ほどお待ちください。 ";
    EXPECT_EQ(shown, (std::vector<std::string>{message + "1秒経過", message + "2秒経過",
                                               message + "3秒経過", message + "4秒経過",
                                               message + "5秒経過"}));
}

TEST(PIC18_Blank, WithTheLockMenuOnlyThreeButtonsComeBack) {
    test::Pic18Bench bench("PIC18F1320");
    App& app = bench.app();
    app.frmMain().mnuLock.Checked = true;
    families::pic18::Blank_All(app, families::pic18::kPIC18F1320);
    run::closeMainCommand(app, run::OperationCommand::Blank, run::ControlsBack::BothWindows);
    auto& main = app.frmMain();
    EXPECT_TRUE(main.Command_program.Enabled());
    EXPECT_TRUE(main.Command_blank.Enabled());
    EXPECT_TRUE(main.Command_Verify.Enabled());
    EXPECT_FALSE(main.Command_read.Enabled());
    EXPECT_FALSE(main.Combo_device.Enabled());
    EXPECT_EQ(main.MousePointer(), 0);
}

} // namespace
