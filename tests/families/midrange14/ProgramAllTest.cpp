// The programming run of the 14-bit flash modules on its ways through: the overwrite question
// for a written chip, the blank-check skip, a failed erase, write or verification, the
// counters and the result box; the extended window's two sequences.
#include "support/OverwriteAnswer.h"
#include "ui/ops/OperationBench.h"
#include "ui/ops/OperationFrame.h"
#include "ui/windows/frmExtend_Program.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace corvex::families::midrange14 {
namespace {

using run::OperationCommand;

// A device chosen as the user chooses it, its program memory cut down to eight words and its
// EEPROM to two locations, so that each run is short; the chip's own calibration used.
struct Run14 {
    explicit Run14(const char* device = "PIC16F684") : bench(device) {
        auto& v = bench.app().device.values;
        v.PGM_SIZE_WORD = 8;
        if (v.EEPROM_BYTE > 0)
            v.EEPROM_BYTE = 2;
        bench.app().frmMain().Chk_12F_CalibData_Select.Value = forms::vbChecked;
    }
    void program() { ui::runMainCommand(bench.app(), OperationCommand::Program); }
    bool sent(std::string_view text) {
        return bench.bench().transcript().find(text) != std::string::npos;
    }
    // A chip that holds an older program.
    void written(std::uint16_t config = 0x3FFF) {
        bench.chip().program(0, 0x0000);
        bench.chip().program(0x2007, config);
    }
    RunState& run() { return bench.app().run; }

    test::OperationBench bench;
};

class ProgramAll : public ::testing::Test, protected Run14 {};

TEST(ProgramAllQuestion, WrittenChipAsksFirst) {
    struct Case {
        std::uint16_t config;
        bool yes;
        std::string_view question;
    };
    for (const Case& c :
         {Case{0x3FFF, false, "書込み済みです。\n上書きしますか？"},
          Case{0x3FBF, true,
               "書込み済みです。(コードプロテクトされています｡)\n上書きしますか？"}}) {
        Run14 fixture;
        auto& b = fixture.bench;
        fixture.written(c.config);
        test::answerOverwrite(b.host(), c.yes);
        fixture.program();
        EXPECT_EQ(test::overwriteQuestionText(b.app().frmHint()), c.question);
        if (!c.yes) {
            EXPECT_EQ(b.status(), "上書き操作をキャンセルしました。 ");
            EXPECT_EQ(b.chip().read(0), 0x0000);
            EXPECT_EQ(fixture.run().counters.Pgm_Count, 0);
            EXPECT_EQ(b.log(), "");
        } else {
            EXPECT_TRUE(b.status().starts_with("プログラミング成功。")) << b.status();
        }
        EXPECT_FALSE(b.app().link.MSCom.PortOpen());
        EXPECT_TRUE(b.app().frmMain().Command_program.Enabled());
    }
}

// The user's skip: no blank check, straight to the erase; a high-voltage device is always
// checked.
TEST_F(ProgramAll, BlankCheckSkipped) {
    auto& main = bench.app().frmMain();
    main.mnuBlankSkip.Checked = true;
    written();
    program();
    EXPECT_TRUE(std::ranges::find(bench.host().shownModal, "frmHint") ==
                bench.host().shownModal.end());
    EXPECT_TRUE(bench.status().starts_with("プログラミング成功。")) << bench.status();
    EXPECT_FALSE(sent("bs"));
}

TEST(ProgramAllHighVoltage, BlankCheckNeverSkipped) {
    Run14 fixture("PIC16HV616");
    fixture.bench.app().frmMain().mnuBlankSkip.Checked = true;
    fixture.program();
    EXPECT_TRUE(fixture.sent("bs"));
    EXPECT_TRUE(fixture.bench.status().starts_with("プログラミング成功。"))
        << fixture.bench.status();
}

// A run that stops at its erase is not counted; one that stops at a write counts as failed, in
// the log at once and in the next result line.
TEST_F(ProgramAll, StoppedRunsAndTheCounters) {
    bench.bench().board().inject(sim::Fault::silence("bd"));
    program();
    EXPECT_EQ(bench.status(), "チップイレース失敗。 ");
    EXPECT_EQ(run().counters.Pgm_Count, 0);
    EXPECT_EQ(bench.log(), "");

    bench.bench().board().inject(sim::Fault::abortAt("whe", 3, {'@', 0x00, 0x00}));
    program();
    ASSERT_EQ(bench.host().boxes.size(), 1u);
    EXPECT_EQ(bench.host().boxes[0].prompt, "プログラムメモリのプログラミングに失敗しました。");
    EXPECT_EQ(bench.host().boxes[0].title, "プログラムメモリプログラミング");
    EXPECT_EQ(run().counters.Pgm_Count, 1);
    EXPECT_NE(bench.log().find("プログラミング失敗。　終了時刻："), std::string::npos);
    EXPECT_NE(bench.log().find("  Pass = 0    Fail = 1  PIC16F684"), std::string::npos);

    program();
    EXPECT_TRUE(bench.status().ends_with("  Pass = 1    Fail = 1 ")) << bench.status();
    EXPECT_FALSE(bench.app().link.MSCom.PortOpen());
    EXPECT_EQ(bench.app().frmMain().Chk_12F_CalibData_Select.Value(), forms::vbChecked);
}

// An EEPROM that does not verify: the red failure line, the log line and the result box.
TEST_F(ProgramAll, VerificationFails) {
    bench.app().frmMain().mnuBlankSkip.Checked = true;
    bench.bench().board().inject(sim::Fault::wrongEndMark("rsd", {0x00}));
    program();
    EXPECT_TRUE(bench.status().starts_with("プログラミング失敗。　終了時刻：")) << bench.status();
    EXPECT_TRUE(bench.status().ends_with("  Pass = 0    Fail = 1 ")) << bench.status();
    EXPECT_EQ(run().counters.Error_Count, 1);
    ASSERT_EQ(bench.host().boxes.size(), 1u);
    EXPECT_EQ(bench.host().boxes[0].title, "ベリファイ");
    EXPECT_EQ(bench.host().boxes[0].prompt, "プログラムメモリ　　　　\t=　 OK　　　　　\r\n"
                                            "ＥＥＰＲＯＭデータメモリ\t=　 NG　　　　　\r\n"
                                            "ＣＯＮＦＩＧ. ワード　　　\t= 　OK　　　　　\r\n");
    EXPECT_NE(bench.log().find("プログラミング失敗。"), std::string::npos);
}

// The extended window's program buttons: program memory with the configuration space, and the
// data EEPROM erased, written and verified.
TEST_F(ProgramAll, ExtendedWindowSequences) {
    auto& window = bench.app().frmExtend_Program();
    bench.app().buffers.PGM_Buffer[1] = 0x55;
    bench.app().buffers.EE_Buffer[3] = 0x66;
    window.Cmd_PGM_Program_Click();
    EXPECT_EQ(bench.status(),
              "Ｆｌａｓｈプログラムメモリ＆コンフィグレーションワード プログラム終了 ");
    EXPECT_EQ(bench.chip().read(0), 0x3F55);
    EXPECT_FALSE(sent("wed"));
    window.Cmd_DATA_Program_Click();
    EXPECT_EQ(bench.status(), "プログラムデータメモリー..........ＥＥＰＲＯＭデータメモリーの"
                              "プログラミングに成功しました。 ");
    EXPECT_EQ(bench.chip().readEeprom(1), 0x66);
    EXPECT_FALSE(bench.app().link.MSCom.PortOpen());
    EXPECT_EQ(window.MousePointer(), forms::vbDefault);

    bench.bench().board().inject(sim::Fault::wrongEndMark("rsd", {0x00}));
    window.Cmd_DATA_Program_Click();
    EXPECT_EQ(bench.status(), "プログラムデータメモリー..........ＥＥＰＲＯＭデータメモリーの"
                              "ベリファイに失敗しました。 ");
    bench.bench().board().inject(sim::Fault::wrongEndMark("rsp", {0x00}));
    window.Cmd_PGM_Program_Click();
    EXPECT_EQ(bench.status(), "Ｆｌａｓｈプログラムメモリのベリファイに失敗しました。 ");
    EXPECT_TRUE(bench.app().frmMain().Command_program.Enabled());
}

// A PIC12F609 device has no sequences of its own there: the program-memory button runs the
// programming run with both extended flags, which leaves the EEPROM out.
TEST(ProgramAllExtended, PIC12F609RunsTheProgrammingRun) {
    Run14 fixture("PIC12F609");
    auto& bench = fixture.bench;
    bench.app().frmExtend_Program().Cmd_PGM_Program_Click();
    EXPECT_TRUE(bench.status().starts_with("プログラミング成功。")) << bench.status();
    EXPECT_EQ(bench.app().run.steps.PGM_Result + bench.app().run.steps.EE_Result +
                  bench.app().run.steps.CFG_Result,
              "OK--OK");
    EXPECT_FALSE(bench.app().run.control.Ext_PGM_Flag);
}

} // namespace
} // namespace corvex::families::midrange14
