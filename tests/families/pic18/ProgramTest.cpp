// The programming run of the PIC18 engine through the main window's commands, and the
// extended window's area buttons, against a chip of the emulator.
#include "families/pic18/Program.h"
#include "ui/ops/OperationFrame.h"
#include "ui/windows/frmExtend_Program.h"

#include "support/OverwriteAnswer.h"
#include "support/Pic18Bench.h"
#include "support/QuietBefore.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace corvex;

namespace {

using run::OperationCommand;

// Something written in program memory: the low byte of word 1, where the image has 0x07.
void writtenChip(sim::Chip& chip) {
    chip.set(0x0002, 0x00);
}

class Pic18Program : public testing::TestWithParam<const char*> {};

TEST_P(Pic18Program, ABlankChipIsProgrammedVerifiedAndReadBack) {
    test::Pic18Bench bench(GetParam());
    App& app = bench.app();
    const bool eeprom = app.device.values.EEPROM_BYTE != 0;
    test::fillPic18Image(app);
    ui::runMainCommand(app, OperationCommand::Program);
    EXPECT_EQ(app.run.steps.PGM_Result + app.run.steps.EE_Result + app.run.steps.CFG_Result,
              "OKOKOK");
    EXPECT_TRUE(bench.host().boxes.empty());
    EXPECT_TRUE(bench.host().shownModal.empty());
    EXPECT_EQ(app.run.counters.Pgm_Count, 1);
    EXPECT_EQ(app.run.counters.Pass_Count, 1);
    EXPECT_EQ(app.run.counters.Error_Count, 0);
    const std::string status = bench.status();
    EXPECT_TRUE(status.starts_with("プログラミング成功。　　")) << status;
    EXPECT_NE(status.find("sec　終了時刻："), std::string::npos) << status;
    EXPECT_TRUE(status.ends_with("  Pass = 1    Fail = 0 ")) << status;
    const auto log = bench.logLines();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].starts_with(app.run.counters.Pgm_Result_Msg + "  " + GetParam() + "  ID:"))
        << log[0];
    EXPECT_EQ(bench.chip().read(0x0252), 0x1F); // word 297: 0x121F, the low byte first
    EXPECT_EQ(bench.chip().read(0x0253), 0x12);
    if (eeprom) {
        EXPECT_EQ(bench.chip().readEeprom(5), 0x12);
    }
    EXPECT_EQ(bench.chip().read(0x200003), 0x04);
    EXPECT_EQ(bench.chip().read(0x300002), 0x0E);

    ui::runMainCommand(app, OperationCommand::Verify);
    EXPECT_EQ(app.run.steps.Result_List, "OKOKOK");
    const auto image = app.buffers.PGM_Buffer;
    std::fill_n(app.buffers.PGM_Buffer.begin(), 0x2000, 0);
    std::fill_n(app.buffers.EE_Buffer.begin(), 0x100, 0);
    ui::runMainCommand(app, OperationCommand::Read);
    EXPECT_TRUE(std::equal(image.begin(), image.begin() + 0x2000, app.buffers.PGM_Buffer.begin()));
    EXPECT_EQ(app.buffers.EE_Buffer[5], eeprom ? 0x12 : 0x00);
    EXPECT_EQ(app.frmMain().Text_ID.Text(), "12345678");
    ui::runMainCommand(app, OperationCommand::Blank);
    EXPECT_EQ(app.run.steps.Result_List, eeprom ? "NGNGNG" : "NGOKNG");
    // A chip without data EEPROM is never asked about it.
    EXPECT_EQ(bench.sent().find("Xrsd") != std::string::npos, eeprom);
    EXPECT_EQ(bench.sent().find("Xwed") != std::string::npos, eeprom);
}

INSTANTIATE_TEST_SUITE_P(Devices, Pic18Program,
                         testing::Values("PIC18F1320", "PIC18F2320", "PIC18F2455", "PIC18F2450",
                                         "PIC18F2431", "PIC18F4585", "PIC18F2420", "PIC18F14K50",
                                         "PIC18LF13K50", "PIC18F2550", "PIC18F4520", "PIC18F2221",
                                         "PIC18F8722", "PIC18F2515"));

// The pauses before the steps: the chip erase 100 ms, the program-memory and EEPROM writes
// 1000 ms each, their verifications 100 ms each, the ID and configuration write 1000 ms and
// its verification 200 ms.
TEST(PIC18_Program, EachStepWaitsItsPause) {
    using namespace std::string_literals;
    test::Pic18Bench bench("PIC18F2320");
    test::fillPic18Image(bench.app());
    ui::runMainCommand(bench.app(), OperationCommand::Program);
    ASSERT_EQ(bench.app().run.counters.Pass_Count, 1);
    const struct {
        std::string command;
        std::chrono::milliseconds pause;
    } steps[] = {
        {"nXbd", std::chrono::milliseconds(100)},
        {"nXwes", std::chrono::milliseconds(1000)},
        {"nXwed", std::chrono::milliseconds(1000)},
        {"nXrsp", std::chrono::milliseconds(100)},
        {"nXrsd", std::chrono::milliseconds(100)},
        {"nXwec", std::chrono::milliseconds(1000)},
        {"nXrsc\x20\x00\x01\x00\x00\x10"s, std::chrono::milliseconds(200)},
    };
    for (const auto& step : steps)
        EXPECT_GE(test::quietBefore(bench.board().transcript(), step.command), step.pause)
            << step.command;
}

// The pauses the sheets set: before the EEPROM write and before the program-memory
// verification. The PIC18F2515, without data EEPROM, keeps the pauses of the EEPROM steps in
// their place: 1000 ms for the write before the 1000 ms of the program-memory verification,
// 100 ms for the verification before the 1000 ms of the configuration write, and in the
// verification run 100 ms between the last reply and the verdict, which the others give at
// once.
TEST(PIC18_Program, TheSheetsPauses) {
    using std::chrono::milliseconds;
    const struct {
        const char* device;
        // The quiet before each command of the programming run.
        std::vector<std::pair<const char*, milliseconds>> quiet;
        milliseconds verdict{}; // from the verification run's last reply to its verdict
    } cases[] = {
        {"PIC18F2320", {{"nXwed", milliseconds(1000)}, {"nXrsp", milliseconds(100)}}},
        {"PIC18F2431", {{"nXwed", milliseconds(1000)}, {"nXrsp", milliseconds(1000)}}},
        {"PIC18F4585", {{"nXwed", milliseconds(1000)}, {"nXrsp", milliseconds(1000)}}},
        {"PIC18F2420", {{"nXwed", milliseconds(100)}, {"nXrsp", milliseconds(100)}}},
        {"PIC18F2550", {{"nXwed", milliseconds(1000)}, {"nXrsp", milliseconds(1000)}}},
        {"PIC18F4525", {{"nXwed", milliseconds(1000)}, {"nXrsp", milliseconds(1000)}}},
        {"PIC18F8722", {{"nXwed", milliseconds(1000)}, {"nXrsp", milliseconds(100)}}},
        {"PIC18F2515",
         {{"nXrsp", milliseconds(2000)}, {"nXwec", milliseconds(1100)}},
         milliseconds(100)},
    };
    for (const auto& c : cases) {
        test::Pic18Bench bench(c.device);
        App& app = bench.app();
        test::fillPic18Image(app);
        ui::runMainCommand(app, OperationCommand::Program);
        ASSERT_EQ(app.run.counters.Pass_Count, 1) << c.device;
        const auto& transcript = bench.board().transcript();
        for (const auto& [command, pause] : c.quiet) {
            const sim::Micros quiet = test::quietBefore(transcript, command);
            EXPECT_GE(quiet, pause) << c.device << " " << command;
            EXPECT_LT(quiet, pause + milliseconds(100)) << c.device << " " << command;
        }
        bench.clearTranscript();
        std::optional<sim::Micros> verdictAt;
        auto& status = app.frmMain().LabelCmt;
        const int token = status.observe([&](forms::Control&, forms::Prop, int) {
            if (!verdictAt && status.Caption() == "ベリファイは正常終了しました。 ")
                verdictAt = bench.clock().peek();
        });
        ui::runMainCommand(app, OperationCommand::Verify);
        status.unobserve(token);
        ASSERT_TRUE(verdictAt) << c.device << " " << bench.status();
        sim::Micros lastReply{};
        for (const sim::TranscriptEntry& entry : transcript.entries())
            if (entry.time <= *verdictAt)
                lastReply = entry.time;
        const sim::Micros verdict = *verdictAt - lastReply;
        // The last bytes of a reply the program stopped waiting for may come into the pause.
        EXPECT_GT(verdict, c.verdict - milliseconds(1)) << c.device;
        EXPECT_LT(verdict, c.verdict + milliseconds(50)) << c.device;
    }
}

// Only OK writes over a chip that is not blank; Cancel and the close box leave it as it was,
// count nothing and log how the run ended.
TEST(PIC18_Program, OnlyOkWritesOverAWrittenChip) {
    for (const auto& [answer, consents] : std::vector<std::pair<std::optional<bool>, bool>>{
             {true, true}, {false, false}, {std::nullopt, false}}) {
        test::Pic18Bench bench("PIC18F1320");
        App& app = bench.app();
        test::fillPic18Image(app);
        writtenChip(bench.chip());
        if (answer)
            test::answerOverwrite(bench.host(), *answer);
        ui::runMainCommand(app, OperationCommand::Program);
        EXPECT_EQ(bench.host().shownModal, std::vector<std::string>{"frmHint"});
        EXPECT_EQ(test::overwriteQuestionText(app.frmHint()), "書込み済みです。\n上書きしますか？");
        EXPECT_EQ(app.run.counters.Pgm_Count, consents ? 1 : 0);
        EXPECT_EQ(bench.chip().read(0x0002), consents ? 0x07 : 0x00);
        EXPECT_EQ(bench.chip().read(0x0004), consents ? 0x0E : 0xFF);
        if (consents)
            continue;
        EXPECT_EQ(bench.status(), "プログラミング..........上書き操作をキャンセルしました。 ");
        const auto log = bench.logLines();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_TRUE(log[0].starts_with(
            "プログラミング..........上書き操作をキャンセルしました。  PIC18F1320  ID:"))
            << log[0];
        EXPECT_TRUE(app.frmMain().Command_read.Enabled());
    }
}

// A code-protected chip: the question says so where the module names protection; the
// PIC18F2550 group, the PIC18F8722, PIC18F2515 and PIC18F14K50 group ask alike for every
// written chip.
TEST(PIC18_Program, TheQuestionSaysWhenTheChipIsProtected) {
    const std::string kProtected =
        "書込み済みです。(コードプロテクトされています｡)\n上書きしますか？";
    const std::string kWritten = "書込み済みです。\n上書きしますか？";
    const std::pair<const char*, const std::string&> cases[] = {
        {"PIC18F2320", kProtected}, {"PIC18F2431", kProtected}, {"PIC18F4585", kProtected},
        {"PIC18F2420", kProtected}, {"PIC18F452", kProtected},  {"PIC18F2550", kWritten},
        {"PIC18F4520", kWritten},   {"PIC18F8722", kWritten},   {"PIC18F2515", kWritten},
        {"PIC18F14K50", kWritten},
    };
    for (const auto& [device, question] : cases) {
        test::Pic18Bench bench(device);
        bench.chip().set(0x300008, 0x00); // CONFIG5L: every block code-protected
        ui::runMainCommand(bench.app(), OperationCommand::Program);
        EXPECT_NE(bench.app().run.protect.CP_Status, "--") << device;
        EXPECT_EQ(test::overwriteQuestionText(bench.app().frmHint()), question) << device;
        EXPECT_EQ(bench.status(), "プログラミング..........上書き操作をキャンセルしました。 ")
            << device;
    }
}

// A passed run and a following run whose program-memory verification fails: the counters, the red
// summary, the report box and one log line each.
TEST(PIC18_Program, CountersAndLogLinesOfAPassedAndAFailedRun) {
    test::Pic18Bench bench("PIC18F1320");
    App& app = bench.app();
    test::fillPic18Image(app);
    ui::runMainCommand(app, OperationCommand::Program);
    ASSERT_EQ(app.run.counters.Pass_Count, 1);
    // The chip is written now: the second run goes on without the question.
    app.frmMain().mnuBlankSkip.Enabled = true;
    app.frmMain().mnuBlankSkip.Checked = true;
    bench.board().inject(sim::Fault::truncate("Xrsp", 100));
    ui::runMainCommand(app, OperationCommand::Program);
    EXPECT_EQ(app.run.steps.PGM_Result + app.run.steps.EE_Result + app.run.steps.CFG_Result,
              "NGOKOK");
    EXPECT_EQ(app.run.counters.Pgm_Count, 2);
    EXPECT_EQ(app.run.counters.Pass_Count, 1);
    EXPECT_EQ(app.run.counters.Error_Count, 1);
    const std::string status = bench.status();
    EXPECT_TRUE(status.starts_with("プログラミング失敗。　終了時刻：")) << status;
    EXPECT_TRUE(status.ends_with("  Pass = 1    Fail = 1 ")) << status;
    EXPECT_EQ(app.frmMain().LabelCmt.ForeColor(), forms::vbRed);
    ASSERT_EQ(bench.host().boxes.size(), 1u);
    EXPECT_EQ(bench.host().boxes[0].title, "ベリファイ");
    EXPECT_EQ(bench.host().boxes[0].style, forms::vbInformation);
    EXPECT_EQ(bench.host().boxes[0].prompt, "ＦＬＡＳＨコードメモリ　　　\t=　 NG　　　　　\r\n"
                                            "ＥＥＰＲＯＭデータメモリ　\t=　 OK　　　　　\r\n"
                                            "コンフィグレーションワード\t= 　OK　　　　　\r\n");
    const auto log = bench.logLines();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_TRUE(log[0].starts_with("プログラミング成功。")) << log[0];
    EXPECT_NE(log[0].find("  Pass = 1    Fail = 0  PIC18F1320  ID:"), std::string::npos) << log[0];
    EXPECT_TRUE(log[1].starts_with(app.run.counters.Pgm_Result_Msg + "  PIC18F1320  ID:"))
        << log[1];
}

// A step that fails stops the run where it failed: nothing after it reaches the chip, the
// status line and the log say where, and only a run past the chip erase is counted.
TEST(PIC18_Program, AFailedStepStopsTheRun) {
    struct Case {
        sim::Fault fault;
        std::string_view status;
        std::int32_t runs;
        std::string_view notSent;
    };
    const Case cases[] = {
        {sim::Fault::silence("Xbs"),
         "プログラミング..........ブランクチェック終了（ＦＳＬＡＨコードメモリー）通信エラー。", 0,
         "Xbd"},
        {sim::Fault::wrongEndMark("Xbd", {'*'}),
         "プログラミング..........チップイレース(コードプロテクト解除)　失敗。", 0, "Xwes"},
        {sim::Fault::silence("Xwes"),
         "プログラミング..........ＦＬＡＳＨコードメモリーのプログラミングに失敗しました。", 1,
         "Xwed"},
        {sim::Fault::failureAt("Xwed", 0, {'*', 0x00}),
         "プログラミング..........ＥＥＰＲＯＭデータメモリーのプログラミングに失敗しました。", 1,
         "Xwec"},
        {sim::Fault::failureAt("Xwec", 3, {'*', 0x00}),
         "プログラミング..........コンフィグレーションワードのプログラミングに失敗しました。", 1,
         "Xrsc\" 30 00 01 00 00 10"},
    };
    for (const std::string device : {"PIC18F1320", "PIC18F2550", "PIC18F8722"})
        for (const Case& c : cases) {
            test::Pic18Bench bench(device);
            App& app = bench.app();
            test::fillPic18Image(app);
            bench.board().inject(c.fault);
            ui::runMainCommand(app, OperationCommand::Program);
            EXPECT_EQ(bench.status(), std::string(c.status) + " ") << device;
            EXPECT_EQ(app.run.counters.Pgm_Count, c.runs) << device << c.status;
            EXPECT_EQ(app.run.counters.Pass_Count + app.run.counters.Error_Count, 0)
                << device << c.status;
            EXPECT_EQ(bench.transcript().find(c.notSent), std::string::npos) << device << c.status;
            const auto log = bench.logLines();
            ASSERT_EQ(log.size(), 1u) << device << c.status;
            EXPECT_TRUE(log[0].starts_with(std::string(c.status) + "  " + device + "  ID:"))
                << log[0];
            EXPECT_TRUE(bench.host().boxes.empty()) << device << c.status;
            EXPECT_FALSE(app.link.MSCom.PortOpen()) << device << c.status;
        }
}

// With the blank check skipped the written chip is erased at once; in the continuous mode only
// the program, blank-check and verify buttons come back, and the program button has the focus.
TEST(PIC18_Program, SkippedBlankCheckAndContinuousMode) {
    test::Pic18Bench bench("PIC18F2320");
    App& app = bench.app();
    auto& main = app.frmMain();
    test::fillPic18Image(app);
    writtenChip(bench.chip());
    main.mnuBlankSkip.Enabled = true;
    main.mnuBlankSkip.Checked = true;
    main.mnuLock.Checked = true;
    ui::runMainCommand(app, OperationCommand::Program);
    EXPECT_EQ(bench.transcript().find("Xbs"), std::string::npos);
    EXPECT_TRUE(bench.host().shownModal.empty());
    EXPECT_EQ(app.run.counters.Pass_Count, 1);
    EXPECT_EQ(bench.chip().read(0x0002), 0x07);
    EXPECT_TRUE(main.Command_program.Enabled());
    EXPECT_TRUE(main.Command_blank.Enabled());
    EXPECT_TRUE(main.Command_Verify.Enabled());
    EXPECT_FALSE(main.Command_read.Enabled());
    EXPECT_FALSE(main.Combo_device.Enabled());
    ASSERT_FALSE(bench.host().focus.empty());
    EXPECT_EQ(bench.host().focus.back(), "frmMain.Command_program");
}

// The extended window's buttons reach the engine: block erase, write and verify of program
// memory, the EEPROM written and verified, each area read back and erased.
class Pic18ExtendedWindow : public testing::TestWithParam<const char*> {};

TEST_P(Pic18ExtendedWindow, ButtonsProgramReadAndEraseEachArea) {
    test::Pic18Bench bench(GetParam());
    App& app = bench.app();
    const bool eeprom = app.device.values.EEPROM_BYTE != 0;
    test::fillPic18Image(app);
    writtenChip(bench.chip());
    app.frmMain().Cmd_Extend_Program_Click();
    auto& window = app.frmExtend_Program();
    ASSERT_TRUE(window.Loaded());
    window.Cmd_PGM_Program.press();
    EXPECT_EQ(app.run.steps.PGM_Result, "OK");
    EXPECT_EQ(bench.chip().read(0x0002), 0x07);
    EXPECT_FALSE(app.link.MSCom.PortOpen());
    // The data buttons of a chip without data EEPROM are off.
    for (const auto* button :
         {&window.Cmd_DATA_Read, &window.Cmd_DATA_Erase, &window.Cmd_DATA_Program,
          &window.Cmd_DATA_PcbufferClear, &window.Cmd_EEDATA_modify})
        EXPECT_EQ(button->Enabled(), eeprom) << button->Name();
    if (eeprom) {
        window.Cmd_DATA_Program.press();
        EXPECT_EQ(app.run.steps.EE_Result, "OK");
        EXPECT_EQ(bench.chip().readEeprom(5), 0x12);
    }

    const auto image = app.buffers.PGM_Buffer;
    std::fill_n(app.buffers.PGM_Buffer.begin(), 0x2000, 0);
    std::fill_n(app.buffers.EE_Buffer.begin(), 0x100, 0);
    window.Cmd_PGM_Read.press();
    EXPECT_EQ(app.run.steps.PGM_Step_Result, "OK");
    EXPECT_TRUE(std::equal(image.begin(), image.begin() + 0x2000, app.buffers.PGM_Buffer.begin()));
    if (eeprom) {
        window.Cmd_DATA_Read.press();
        EXPECT_EQ(app.buffers.EE_Buffer[5], 0x12);
        window.Cmd_DATA_Erase.press();
        EXPECT_EQ(bench.chip().readEeprom(5), 0xFF);
    }
    // The window shows the program-memory erase only beside the EEPROM's buttons.
    EXPECT_EQ(window.Cmd_PGM_Erase.Visible(), eeprom);
    if (eeprom) {
        window.Cmd_PGM_Erase.press();
        EXPECT_EQ(bench.chip().read(0x0002), 0xFF);
        bench.chip().set(0x0002, 0x00);
    }
    bench.chip().set(0x300008, 0x00);
    window.Cmd_Chip_Erace.press();
    EXPECT_EQ(bench.chip().read(0x0002), 0xFF);
    EXPECT_EQ(bench.chip().read(0x300008), app.device.values.config.CFG_Default[5] & 0xFF);
}

INSTANTIATE_TEST_SUITE_P(Devices, Pic18ExtendedWindow,
                         testing::Values("PIC18F1320", "PIC18F2455", "PIC18F2450", "PIC18F2431",
                                         "PIC18F4585", "PIC18F2420", "PIC18F14K50", "PIC18F2550",
                                         "PIC18F8722", "PIC18F2515"));

} // namespace
