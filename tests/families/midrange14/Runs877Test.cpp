// The runs of the PIC16F877 template's modules as the user starts them: a whole PIC16F877A
// image programmed, verified, read back and blank-checked after a chip erase; the programming
// run's stop points with its counters and log lines, the calibration box left as it was; the
// verify run of the board's own firmware module, which checks no module.
#include "core/ops/HexFiles.h"
#include "support/OverwriteAnswer.h"
#include "support/TempDir.h"
#include "ui/ops/OperationBench.h"
#include "ui/ops/OperationFrame.h"
#include "ui/windows/frmExtend_Program.h"

#include "StopBox.h"
#include "WholeImage.h"
#include "support/Occurrences.h"

#include <gtest/gtest.h>

namespace corvex::families::midrange14 {
namespace {

using run::OperationCommand;

// Program, verify, read back into cleared buffers, chip erase from the extended window, blank
// check: the whole memory of the PIC16F877A as device6.ini gives it.
TEST(Runs877, WholePIC16F877AImageWrittenVerifiedReadBackAndErased) {
    test::OperationBench bench("PIC16F877A");
    App& app = bench.app();
    ASSERT_EQ(app.device.values.PGM_SIZE_WORD, 8192);
    ASSERT_EQ(app.device.values.EEPROM_BYTE, 256);
    const test::WholeImage image =
        test::wholeImage(app, {0x3F, 0xF1, 0x3F, 0xF2, 0x3F, 0xF3, 0x3F, 0xF4, 0x3F, 0xFF, 0x3F,
                               0xFF, 0x0E, 0x25, 0x3F, 0x3A});

    ui::runMainCommand(app, OperationCommand::Program);
    EXPECT_TRUE(bench.status().starts_with("プログラミング成功。")) << bench.status();
    EXPECT_EQ(bench.chip().read(0x1FFF), (0x1FFF * 7 >> 8 & 0x3F) << 8 | ((0x1FFF * 7 + 3) & 0xFF));
    EXPECT_EQ(bench.chip().read(0x2007), 0x3F3A);

    test::expectVerifiedAndReadBack(app, image);
    EXPECT_EQ(app.frmMain().Text_ID.Text(), "1234");

    app.frmExtend_Program().Cmd_Chip_Erace_Click();
    EXPECT_EQ(bench.status(), "イレース.........イレースしました。 ");
    ui::runMainCommand(app, OperationCommand::Blank);
    EXPECT_EQ(bench.status(), "デバイスは消去されています。\r\n ");
    EXPECT_TRUE(bench.host().boxes.empty());
    EXPECT_FALSE(app.link.MSCom.PortOpen());
}

// A device chosen as the user chooses it, cut down to eight program words and two EEPROM
// locations.
struct Run877 {
    explicit Run877(const char* device) : bench(device) { cutDown(); }
    void choose(const char* device) {
        bench.choose(device);
        cutDown();
    }
    void cutDown() {
        auto& v = bench.app().device.values;
        v.PGM_SIZE_WORD = 8;
        v.EEPROM_BYTE = 2;
    }
    void program() { ui::runMainCommand(bench.app(), OperationCommand::Program); }
    RunCounters& counters() { return bench.app().run.counters; }
    test::OperationBench bench;
};

// Where a programming run stops, what it shows, and what it counts and logs.
struct StopCase {
    const char* name;
    const char* device;
    void (*arrange)(Run877&);
    std::string_view status;   // the start of the status line
    std::string_view boxTitle; // "-" for none
    std::string_view boxPrompt;
    std::int32_t pgm, pass, error;
    std::string_view logged; // part of the log; "" for an empty log
};

class ProgramStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(ProgramStops, StatusCountersAndLog) {
    const StopCase& c = GetParam();
    Run877 run(c.device);
    c.arrange(run);
    auto& calibrationBox = run.bench.app().frmMain().Chk_12F_CalibData_Select;
    const int box = calibrationBox.Value();
    run.program();
    auto& bench = run.bench;
    EXPECT_TRUE(bench.status().starts_with(c.status)) << bench.status();
    test::expectStopBox(bench.host().boxes, c.boxTitle, c.boxPrompt);
    EXPECT_EQ(run.counters().Pgm_Count, c.pgm);
    EXPECT_EQ(run.counters().Pass_Count, c.pass);
    EXPECT_EQ(run.counters().Error_Count, c.error);
    if (c.logged.empty())
        EXPECT_EQ(bench.log(), "");
    else
        EXPECT_NE(bench.log().find(c.logged), std::string::npos) << bench.log();
    EXPECT_FALSE(bench.app().link.MSCom.PortOpen());
    EXPECT_TRUE(bench.app().frmMain().Command_program.Enabled());
    // These chips read no calibration box: the run leaves it as the user left it for the
    // devices that do.
    run.choose("PIC16F886");
    EXPECT_EQ(calibrationBox.Value(), box);
}

void nothing(Run877&) {}
void boxClearedOnA886(Run877& r) {
    r.choose("PIC16F886");
    r.bench.app().frmMain().Chk_12F_CalibData_Select.Value = forms::vbUnchecked;
    r.choose("PIC16F877A");
}
void silentCheck(Run877& r) {
    r.bench.bench().board().inject(sim::Fault::silence("rsc"));
}
void silentModuleCheck(Run877& r) {
    r.bench.bench().board().inject(sim::Fault::silence("r8c"));
}
void otherModule(Run877& r) {
    r.bench.chip().set(0x2006, 0x0E25);
    r.bench.host().answerMsgBox(forms::vbOK);
}
void blankCheckFails(Run877& r) {
    r.bench.bench().board().inject(sim::Fault::wrongEndMark("bs", {'x'}));
}
void writtenAndCancelled(Run877& r) {
    r.bench.chip().program(0, 0x0000);
    test::answerOverwrite(r.bench.host(), false);
}
void eraseFails(Run877& r) {
    r.bench.bench().board().inject(sim::Fault::silence("bd"));
}
void programWriteAborted(Run877& r) {
    r.bench.bench().board().inject(sim::Fault::abortAt("wGe", 3, {'@', 0x00, 0x00}));
}
void eepromWriteFails(Run877& r) {
    r.bench.bench().board().inject(sim::Fault::failureAt("wed", 0, {'*', 0x12, 0x34}));
}
void configWriteFails(Run877& r) {
    r.bench.bench().board().inject(sim::Fault::wrongEndMark("wFc", {'x'}));
}
void programVerifyFails(Run877& r) {
    r.bench.bench().board().inject(sim::Fault::wrongEndMark("rsp", {0x00}));
}

constexpr std::string_view kStoppedLog = "プログラミング失敗。　終了時刻：";

INSTANTIATE_TEST_SUITE_P(
    Points, ProgramStops,
    ::testing::Values(
        StopCase{"Passes", "PIC16F877A", nothing, "プログラミング成功。", "-", "", 1, 1, 0,
                 "  Pass = 1    Fail = 0  PIC16F877A"},
        StopCase{"PassesAfterA886WithTheBoxClear", "PIC16F877A", boxClearedOnA886,
                 "プログラミング成功。", "-", "", 1, 1, 0, "  Pass = 1    Fail = 0  PIC16F877A"},
        StopCase{"ModulePasses", "QX-BRD877A", nothing, "プログラミング成功。", "-", "", 1, 1, 0,
                 "  Pass = 1    Fail = 0  QX-BRD877A"},
        StopCase{"DeviceCheck", "PIC16F877A", silentCheck,
                 "書込みマイコンの種類の確認失敗。　　読み出しデータ不足。", "-", "", 0, 0, 0, ""},
        StopCase{"ModuleCheck", "QX-BRD877", silentModuleCheck,
                 "モジュールチェック失敗。　　読み出しデータ不足。", "-", "", 0, 0, 0, ""},
        StopCase{"OtherModule", "QX-BRD877", otherModule, "モジュールが違います。",
                 "モジュールチェック",
                 "『ＱＸ－ＢＲＤ８７７Ａ』モジュールがセットされている可能性があります。\r\n"
                 "「デバイス選択」で『ＱＸ－ＢＲＤ８７７Ａ』を選んでやり直してください。\r\n"
                 "ＨＥＸファイルは、ＱＸ－ＢＲＤ８７７Ａ用を使用してください。",
                 0, 0, 0, ""},
        StopCase{"BlankCheck", "PIC16F877", blankCheckFails,
                 "プログラムメモリブランクチェック失敗。　　終了コードを受信できませんでした。",
                 "-", "", 0, 0, 0, ""},
        StopCase{"OverwriteCancelled", "PIC16F877", writtenAndCancelled,
                 "上書き操作をキャンセルしました。", "-", "", 0, 0, 0, ""},
        StopCase{"ChipErase", "PIC16F877", eraseFails, "チップイレース失敗。", "-", "", 0, 0, 0,
                 ""},
        StopCase{"ProgramWrite", "PIC16F877A", programWriteAborted,
                 "プログラムメモリのプログラミングに失敗しました。",
                 "プログラムメモリプログラミング",
                 "プログラムメモリのプログラミングに失敗しました。", 1, 0, 0, kStoppedLog},
        StopCase{"EepromWrite", "PIC16F877A", eepromWriteFails,
                 "ＥＥＰＲＯＭデータメモリのプログラミングに失敗しました。",
                 "ＥＥＰＲＯＭデータメモリプログラミング",
                 "ＥＥＰＲＯＭデータメモリのプログラミングに失敗しました。", 1, 0, 0, kStoppedLog},
        StopCase{"ConfigWrite", "PIC16F877A", configWriteFails,
                 "コンフィギュレーションワードのプログラミングに失敗しました。", "",
                 "コンフィグレーションのプログラミングに失敗しました。", 1, 0, 0, kStoppedLog},
        StopCase{"ProgramVerify", "PIC16F877A", programVerifyFails,
                 "プログラミング失敗。　終了時刻：", "ベリファイ",
                 "プログラムメモリ　　　　\t=　 NG　　　　　\r\n"
                 "ＥＥＰＲＯＭデータメモリ\t=　 OK　　　　　\r\n"
                 "ＣＯＮＦＩＧ. ワード　　　\t= 　OK　　　　　\r\n",
                 1, 0, 1, "  Pass = 0    Fail = 1  PIC16F877A"}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// The board's firmware module: the verify run reads the configuration space once, with no
// module check before it; the PIC16F877 module checks the chip first.
TEST(Runs877, VerifyRunOfTheFirmwareModuleChecksNoModule) {
    for (const char* device : {"QX-BRD877", "PIC16F877"}) {
        Run877 run(device);
        run.bench.bench().clearTranscript();
        ui::runMainCommand(run.bench.app(), OperationCommand::Verify);
        const std::string transcript = run.bench.bench().transcript();
        const bool module = std::string_view(device) == "QX-BRD877";
        EXPECT_EQ(test::occurrences(transcript, module ? "r8c\" 00 08" : "rsc\" 00 08"),
                  module ? 1u : 2u)
            << transcript;
        EXPECT_EQ(run.bench.status(), "ベリファイは正常終了しました。 ") << device;
    }
}

// A code-protected chip: the verify run compares the configuration space only and says so.
TEST(Runs877, VerifyRunStopsAtACodeProtectedChip) {
    Run877 run("PIC16F877");
    run.bench.chip().program(0x2007, 0x0E3A);
    ui::runMainCommand(run.bench.app(), OperationCommand::Verify);
    EXPECT_EQ(run.bench.status(), "このデバイスはコードプロテクトされています。 ");
    ASSERT_EQ(run.bench.host().boxes.size(), 1u);
    EXPECT_EQ(run.bench.host().boxes[0].prompt, "このデバイスはコードプロテクトされています。\r"
                                                "ベリファイををスキップしました。             ");
    EXPECT_EQ(run.bench.log(), "");
}

// The extended window's program-memory button: the failure texts of this template end
// "に敗しました。".
TEST(Runs877, ExtendedProgramMemorySequenceTexts) {
    Run877 run("PIC16F877");
    auto& bench = run.bench;
    bench.app().frmExtend_Program().Cmd_PGM_Program_Click();
    EXPECT_EQ(bench.status(),
              "Ｆｌａｓｈプログラムメモリ＆コンフィグレーションワード プログラム終了 ");
    bench.bench().board().inject(sim::Fault::wrongEndMark("rsp", {0x00}));
    bench.app().frmExtend_Program().Cmd_PGM_Program_Click();
    EXPECT_EQ(bench.status(), "Ｆｌａｓｈプログラムメモリのベリファイに敗しました。 ");
    bench.bench().board().inject(sim::Fault::wrongEndMark("wec", {'x'}));
    bench.app().frmExtend_Program().Cmd_PGM_Program_Click();
    EXPECT_EQ(bench.status(), "コンフィギュレーションワードのプログラミングに敗しました。 ");
    EXPECT_FALSE(bench.app().link.MSCom.PortOpen());
}

// A verification compares and changes nothing: an image whose ID words and configuration word
// carry bit 14, which the chip does not hold (bit 15 would have the board pass the word over),
// is programmed and verified (the configuration word compared in its 14 bits), stays byte for
// byte what it was, and the save afterwards writes those words.
TEST(Runs877, VerificationLeavesTheImageToTheSave) {
    const std::vector<std::uint8_t> config{0x40, 0xF1, 0x7F, 0xF2, 0x40, 0xF3, 0x55, 0xF4,
                                           0x3F, 0xFF, 0x3F, 0xFF, 0x3F, 0xFF, 0x7F, 0x3A};
    for (const char* device : {"PIC16F877", "PIC16F877A", "QX-BRD877", "QX-BRD877A"}) {
        SCOPED_TRACE(device);
        Run877 run(device);
        App& app = run.bench.app();
        std::ranges::copy(config, app.buffers.CFG_Image.begin());
        run.program();
        EXPECT_TRUE(run.bench.status().starts_with("プログラミング成功。")) << run.bench.status();
        EXPECT_EQ(run.bench.chip().read(0x2007), 0x3F3A);
        EXPECT_TRUE(test::holds(app.buffers.CFG_Image, config));
        ui::runMainCommand(app, OperationCommand::Verify);
        EXPECT_EQ(run.bench.status(), "ベリファイは正常終了しました。 ");
        EXPECT_TRUE(test::holds(app.buffers.CFG_Image, config));

        const test::TempDir folder;
        app.buffers.Hex_File_Path = folder.file("saved.hex");
        ASSERT_TRUE(Module1::HexFile_Write(app).ok);
        const std::string saved = folder.read("saved.hex");
        EXPECT_NE(saved.find(":08400000F140F27FF340F455"), std::string::npos) << saved;
        EXPECT_NE(saved.find(":02400E003A7F"), std::string::npos) << saved;
    }
}

} // namespace
} // namespace corvex::families::midrange14
