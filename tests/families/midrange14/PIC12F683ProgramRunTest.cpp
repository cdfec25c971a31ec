// The PIC12F683's programming run through the main window's program button: where it stops
// (status line, counters, log line, box, port and buttons), the chip's calibration word and
// its words 4 to 6 kept whatever the image and the calibration box hold, and the run from the
// extended window's program-memory button, which leaves the EEPROM as it is.
#include "support/OverwriteAnswer.h"
#include "ui/ops/OperationBench.h"
#include "ui/ops/OperationFrame.h"
#include "ui/windows/frmExtend_Program.h"

#include <gtest/gtest.h>

namespace corvex::families::midrange14 {
namespace {

using run::OperationCommand;

// The PIC12F683 chosen as the user chooses it, cut down to eight program words and two EEPROM
// locations, with an image to program: program words, EEPROM bytes, ID words 1 to 4 and an
// unprotected configuration word.
struct Run683 {
    Run683() : bench("PIC12F683") {
        App& app = bench.app();
        app.device.values.PGM_SIZE_WORD = 8;
        app.device.values.EEPROM_BYTE = 2;
        auto& b = app.buffers;
        for (std::size_t w = 0; w < 8; ++w)
            setWord(b.PGM_Buffer, w, static_cast<std::uint16_t>(0x2800 + w));
        setWord(b.EE_Buffer, 0, 0x0012);
        setWord(b.EE_Buffer, 1, 0x0034);
        for (std::size_t k = 0; k < 4; ++k)
            setWord(b.CFG_Image, k, static_cast<std::uint16_t>(k + 1));
        setWord(b.CFG_Image, 7, 0x3FD4);
    }
    static void setWord(std::span<std::uint8_t> bytes, std::size_t n, std::uint16_t word) {
        bytes[2 * n] = static_cast<std::uint8_t>(word >> 8);
        bytes[2 * n + 1] = static_cast<std::uint8_t>(word & 0xFF);
    }
    void program() { ui::runMainCommand(bench.app(), OperationCommand::Program); }
    std::string transcript() { return bench.bench().transcript(); }
    // A chip that holds an older program.
    void written() { bench.chip().program(0, 0x0000); }
    RunState& run() { return bench.app().run; }

    test::OperationBench bench;
};

// The stream after the configuration write's command up to its end: one request per word.
std::size_t configWordsSent(const std::string& transcript) {
    const std::size_t start = transcript.find("> \"nwhc\" 00 08\n");
    if (start == std::string::npos)
        return 0;
    const std::size_t end = transcript.find("< \"@\"", start);
    std::size_t requests = 0;
    for (std::size_t at = transcript.find("< \"R\"", start); at < end;
         at = transcript.find("< \"R\"", at + 1))
        ++requests;
    return requests;
}

// Each way a run stops: its status line, whether it counts (past the erase), a log line with
// this run's text, no summary, the port released and the buttons back.
TEST(PIC12F683ProgramRun, StopPoints) {
    struct Case {
        const char* name;
        sim::Fault fault;
        bool written; // an older program on the chip, the question answered yes
        std::string status;
        int counted;
    };
    const std::string p = "プログラミング..........";
    const Case cases[] = {
        {"device check", sim::Fault::silence("rsc"), false,
         "書込みマイコンの種類の確認失敗。　　読み出しデータ不足。", 0},
        {"program blank check", sim::Fault::wrongEndMark("bs", {'x'}), false,
         p + "ブランクチェック終了（ＦＳＬＡＨプログラムメモリー）通信エラー。", 0},
        {"EEPROM blank check", sim::Fault::wrongEndMark("rsd", {'x'}), false,
         p + "ブランクチェック終了（ＥＥＰＲＯＭデータメモリー）通信エラー。", 0},
        {"erase", sim::Fault::silence("bd"), false,
         p + "チップイレース(コードプロテクト解除)　失敗。", 0},
        {"program write", sim::Fault::abortAt("whe", 3, {'@', 0x00, 0x00}), false,
         p + "ＦＬＡＳＨプログラムメモリーのプログラミングに失敗しました。", 1},
        {"EEPROM write", sim::Fault::failureAt("wed", 0, {'*', 0x00, 0x00}), false,
         p + "ＥＥＰＲＯＭデータメモリーのプログラミングに失敗しました。", 1},
        {"configuration write", sim::Fault::wrongEndMark("whc", {'x'}), false,
         p + "コンフィグレーションワードのプログラミングに失敗しました。", 1},
        // After the question, the next configuration read is the collection of the chip's
        // words.
        {"collection", sim::Fault::silence("rsc"), true,
         p + "コンフィグレーションワードの修正データ収集に失敗しました。", 1},
    };
    for (const Case& c : cases) {
        Run683 fixture;
        auto& b = fixture.bench;
        if (c.written) {
            fixture.written();
            b.host().onModal("frmHint", [&](forms::Form& form) {
                b.bench().board().inject(c.fault);
                static_cast<ui::frmHint&>(form).cmdOK.press();
            });
        } else {
            b.bench().board().inject(c.fault);
        }
        fixture.program();
        EXPECT_EQ(b.status(), c.status + " ") << c.name;
        EXPECT_EQ(fixture.run().counters.Pgm_Count, c.counted) << c.name;
        EXPECT_EQ(fixture.run().counters.Pass_Count + fixture.run().counters.Error_Count, 0)
            << c.name;
        EXPECT_EQ(fixture.run().counters.Pgm_Result_Msg, "") << c.name;
        // The log says how this run ended, not what an earlier run left.
        EXPECT_TRUE(b.log().starts_with(c.status + "  PIC12F683  ID:")) << c.name << b.log();
        EXPECT_TRUE(b.host().boxes.empty()) << c.name;
        EXPECT_FALSE(b.app().link.MSCom.PortOpen()) << c.name;
        EXPECT_TRUE(b.app().frmMain().Command_program.Enabled()) << c.name;
        EXPECT_EQ(b.chip().read(0x2008), 0x215A) << c.name;
    }
}

// A written chip asks first; cancelled, nothing is erased and nothing counted.
TEST(PIC12F683ProgramRun, WrittenChipAsksAndCancelKeepsIt) {
    Run683 fixture;
    auto& b = fixture.bench;
    fixture.written();
    b.chip().program(0x2007, 0x3FB4); // protected
    test::answerOverwrite(b.host(), false);
    fixture.program();
    EXPECT_EQ(test::overwriteQuestionText(b.app().frmHint()),
              "書込み済みです。(コードプロテクトされています｡)\n上書きしますか？");
    EXPECT_EQ(b.status(), "プログラミング..........上書き操作をキャンセルしました。 ");
    EXPECT_EQ(b.chip().read(0), 0x0000);
    EXPECT_EQ(fixture.transcript().find("nbd"), std::string::npos);
    EXPECT_EQ(fixture.run().counters.Pgm_Count, 0);
}

// Passes and failures: the summary, the counters and, for a run that does not verify, the
// box of the three areas.
TEST(PIC12F683ProgramRun, SummaryAndCounters) {
    Run683 fixture;
    auto& b = fixture.bench;
    fixture.program();
    EXPECT_TRUE(b.status().starts_with("プログラミング成功。　　")) << b.status();
    EXPECT_TRUE(b.status().ends_with("  Pass = 1    Fail = 0 ")) << b.status();
    EXPECT_TRUE(b.log().starts_with("プログラミング成功。")) << b.log();

    // The program-memory verification finds its words but not its end mark.
    test::answerOverwrite(b.host(), true);
    b.bench().board().inject(sim::Fault::wrongEndMark("rsp", {'x'}));
    fixture.program();
    EXPECT_TRUE(b.status().starts_with("プログラミング失敗。　終了時刻：")) << b.status();
    EXPECT_TRUE(b.status().ends_with("  Pass = 1    Fail = 1 ")) << b.status();
    EXPECT_EQ(fixture.run().counters.Error_Count, 1);
    ASSERT_EQ(b.host().boxes.size(), 1u);
    EXPECT_EQ(b.host().boxes[0].title, "ベリファイ");
    EXPECT_EQ(b.host().boxes[0].style, forms::vbInformation | forms::vbOKOnly);
    EXPECT_EQ(b.host().boxes[0].prompt, "ＦＬＡＳＨコードメモリ　　　\t=　 NG　　　　　\r\n"
                                        "ＥＥＰＲＯＭデータメモリ　\t=　 OK　　　　　\r\n"
                                        "コンフィグレーションワード\t= 　OK　　　　　\r\n");
}

// The configuration write sends the eight words up to the configuration word, never the
// calibration word: whatever the calibration box says and whatever the image holds at the
// chip's words and at the calibration word, the chip keeps its words 4 to 6 and its factory
// calibration word 0x215A.
TEST(PIC12F683ProgramRun, ChipKeepsItsOwnWords) {
    struct Case {
        int box;
        std::uint16_t word6, word8; // what the image holds there
    };
    for (const Case& c :
         {Case{forms::vbChecked, 0x3FFF, 0x3FFF}, Case{forms::vbUnchecked, 0x3FFF, 0x3FFF},
          Case{forms::vbChecked, 0x0000, 0x0000}, Case{forms::vbUnchecked, 0x1234, 0x0000}}) {
        Run683 fixture;
        auto& b = fixture.bench;
        b.app().frmMain().Chk_12F_CalibData_Select.Value = c.box;
        Run683::setWord(b.app().buffers.CFG_Image, 6, c.word6);
        Run683::setWord(b.app().buffers.CFG_Image, 8, c.word8);
        fixture.program();
        EXPECT_TRUE(b.status().starts_with("プログラミング成功。")) << b.status();
        EXPECT_EQ(configWordsSent(fixture.transcript()), 8u);
        EXPECT_EQ(b.chip().read(0x2006), 0x0465);
        EXPECT_EQ(b.chip().read(0x2008), 0x215A);
        EXPECT_EQ(b.chip().read(0x2007), 0x3FD4);
        // The ID words with bits 11-4 set.
        EXPECT_EQ(b.chip().read(0x2000), 0x0FF1);
        EXPECT_EQ(b.chip().read(0x2003), 0x0FF4);
        // The selectors show the chip's word: BOD 2, POR 3, FCAL +5.
        EXPECT_EQ(b.app().frmMain().Cmb_FCAL_Calib.ListIndex(), 69);
    }
}

// From the extended window's program-memory button: the EEPROM neither erased, written nor
// verified, so the chip keeps what it held; no summary, the run counted, the configuration
// written and verified.
TEST(PIC12F683ProgramRun, ExtendedWindowKeepsTheEeprom) {
    Run683 fixture;
    auto& b = fixture.bench;
    b.chip().setEeprom(0, 0x5A);
    b.chip().setEeprom(1, 0xA5);
    test::answerOverwrite(b.host(), true);
    b.app().frmMain().Cmd_Extend_Program_Click();
    b.app().frmExtend_Program().Cmd_PGM_Program_Click();
    const std::string t = fixture.transcript();
    EXPECT_EQ(t.find("\"nbd\" 0F"), std::string::npos) << t;
    EXPECT_EQ(t.find("nwed"), std::string::npos);
    EXPECT_EQ(b.chip().readEeprom(0), 0x5A);
    EXPECT_EQ(b.chip().readEeprom(1), 0xA5);
    EXPECT_EQ(b.chip().read(0), 0x2800);
    EXPECT_EQ(b.chip().read(0x2007), 0x3FD4);
    EXPECT_EQ(b.status(),
              "ベリファイ..........コンフィギュレーションワードのベリファイが成功しました。 ");
    EXPECT_EQ(fixture.run().counters.Pgm_Count, 1);
    EXPECT_EQ(fixture.run().counters.Pass_Count, 0);
    EXPECT_EQ(fixture.run().steps.CFG_Result, "OK");
    EXPECT_TRUE(b.log().starts_with("ベリファイ..........コンフィギュレーションワードのベリファイが"
                                    "成功しました。  PIC12F683"))
        << b.log();
    EXPECT_FALSE(b.app().link.MSCom.PortOpen());
    EXPECT_EQ(b.app().frmMain().Chk_12F_CalibData_Select.Value(), forms::vbChecked);

    // A program memory that does not verify: the log names it, though the configuration after
    // it verified.
    test::answerOverwrite(b.host(), true);
    b.bench().board().inject(sim::Fault::wrongEndMark("rsp", {'x'}));
    b.app().frmExtend_Program().Cmd_PGM_Program_Click();
    EXPECT_NE(
        b.log().find("プログラミング..........ＦＬＡＳＨプログラムメモリーのベリファイに失敗しま"
                     "した。  PIC12F683"),
        std::string::npos)
        << b.log();
}

} // namespace
} // namespace corvex::families::midrange14
