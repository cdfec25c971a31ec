// The programming of the enhanced midrange modules: the program write's algorithm letter by
// device, the calibration word kept or written from the boxes on a whole run, the stop points of
// the run with its counters and log lines, and the extended window's sequences.
#include "families/midrange14/AreaWrites.h"
#include "families/midrange14/ConfigSpace.h"
#include "families/midrange14/Profiles.h"
#include "families/midrange14/Programming.h"
#include "support/OverwriteAnswer.h"
#include "ui/ops/OperationBench.h"
#include "ui/ops/OperationFrame.h"
#include "ui/windows/frmExtend_Program.h"

#include "EnhancedBench.h"

#include <gtest/gtest.h>

namespace corvex::families::midrange14 {
namespace {

using run::OperationCommand;

struct LetterCase {
    const char* device;
    const char* header; // as the transcript shows the opening, letters and count
};

class EnhancedWriteLetters : public ::testing::TestWithParam<LetterCase> {};

TEST_P(EnhancedWriteLetters, AlgorithmLetterByDevice) {
    const LetterCase& c = GetParam();
    test::EnhancedBench bench(c.device);
    bench.app().device.values.PGM_SIZE_WORD = 2;
    bench.app().buffers.PGM_Buffer[0] = 0x3F;
    bench.app().buffers.PGM_Buffer[1] = 0x12;
    EXPECT_EQ(Write_PGM(bench.app(), bench.profile()), "OK");
    EXPECT_TRUE(bench.transcript().starts_with(c.header)) << bench.transcript();
    EXPECT_EQ(bench.chip().read(0), 0x3F12);
}

INSTANTIATE_TEST_SUITE_P(Devices, EnhancedWriteLetters,
                         ::testing::Values(LetterCase{"PIC12F1822", "> \"nwGn\" 00 02\n"},
                                           LetterCase{"PIC16LF1823", "> \"nwGn\" 00 02\n"},
                                           LetterCase{"PIC16F1825", "> \"nwGm\" 00 02\n"},
                                           LetterCase{"PIC16F1826", "> \"nwGp\" 00 02\n"},
                                           LetterCase{"PIC16LF1829", "> \"nwGq\" 00 02\n"},
                                           LetterCase{"PIC16F1934", "> \"nwGt\" 00 02\n"},
                                           LetterCase{"PIC16LF1938", "> \"nwGt\" 00 02\n"}),
                         [](const ::testing::TestParamInfo<LetterCase>& info) {
                             return std::string(info.param.device);
                         });

// The PIC16F1939 sheet knows a letter for its own row only.
TEST(EnhancedWriteLetters, TheChunkedModuleKnowsItsOwnRowOnly) {
    EXPECT_EQ(PIC16F1939.letters.programWriteOf("PIC16F1939"), "wGt");
    EXPECT_EQ(PIC16F1939.letters.programWriteOf("PIC16F1826"), "wG");
    EXPECT_EQ(PIC16F19xx.letters.programWriteOf("PIC16F1826"), "wGp");
}

// A device chosen as the user chooses it, program memory cut down to 16 words and the EEPROM
// to four locations.
struct EnhancedRun {
    explicit EnhancedRun(const char* device) : bench(device) { cutDown(); }
    void cutDown() {
        auto& v = bench.app().device.values;
        v.PGM_SIZE_WORD = 16;
        v.EEPROM_BYTE = 4;
        for (std::size_t i = 0; i < 32; i += 2) {
            bench.app().buffers.PGM_Buffer[i] = 0x28;
            bench.app().buffers.PGM_Buffer[i + 1] = static_cast<std::uint8_t>(i);
        }
        bench.app().buffers.EE_Buffer[3] = 0xA5;
    }
    void program() { ui::runMainCommand(bench.app(), OperationCommand::Program); }
    std::string transcript() { return bench.bench().transcript(); }
    std::uint16_t config(std::uint32_t n) { return bench.chip().read(0x8000 + n); }
    RunState& run() { return bench.app().run; }

    test::OperationBench bench;
};

// Ticked: the chip keeps its calibration word (code 7, nine words written). Unticked: code 18
// takes it, ten words go out and word 9 is the boxes' (FCAL +0, POR and BOR "000": 0x2000).
TEST(EnhancedProgramAll, CalibrationWordKeptOrWritten) {
    struct Case {
        int box;
        const char* erase;
        const char* count;
        std::uint16_t word9;
    };
    for (const Case& c : {Case{forms::vbChecked, "bd\" 07", "wec\" 00 09", 0x2A4C},
                          Case{forms::vbUnchecked, "bd\" 12", "wec\" 00 0A", 0x2000}}) {
        EnhancedRun r("PIC16F1827");
        r.bench.app().frmMain().Chk_12F_CalibData_Select.Value = c.box;
        r.program();
        EXPECT_TRUE(r.bench.status().starts_with("プログラミング成功。")) << r.bench.status();
        EXPECT_NE(r.transcript().find(c.erase), std::string::npos) << c.erase;
        EXPECT_NE(r.transcript().find(c.count), std::string::npos) << c.count;
        EXPECT_EQ(r.config(9), c.word9);
        EXPECT_EQ(r.bench.chip().read(15), 0x281E);
        EXPECT_EQ(r.bench.chip().readEeprom(1), 0xA5);
        EXPECT_EQ(r.bench.app().frmMain().Chk_12F_CalibData_Select.Value(), forms::vbChecked);
    }
}

// The box is hidden for these modules: whatever an earlier device left in it, the set-up ticks
// it, and a whole run keeps the chip's factory calibration word.
TEST(EnhancedProgramAll, HiddenBoxKeepsFactoryCalibrationAfterAnUntickedDevice) {
    for (const char* device : {"PIC12F1822", "PIC16LF1826", "PIC16F1934", "PIC16F1939"}) {
        SCOPED_TRACE(device);
        EnhancedRun r(device);
        const std::uint16_t factory = r.config(9);
        ASSERT_NE(factory, 0x3FFF);
        auto& main = r.bench.app().frmMain();
        main.Combo_device.ListIndex = main.Combo_device.find("PIC16F684");
        ASSERT_TRUE(main.Chk_12F_CalibData_Select.Visible());
        main.Chk_12F_CalibData_Select.Value = forms::vbUnchecked;
        main.Combo_device.ListIndex = main.Combo_device.find(device);
        ASSERT_EQ(r.bench.app().device.Device_Name, device);
        EXPECT_EQ(main.Chk_12F_CalibData_Select.Value(), forms::vbChecked);
        r.cutDown();
        r.program();
        EXPECT_TRUE(r.bench.status().starts_with("プログラミング成功。")) << r.bench.status();
        EXPECT_NE(r.transcript().find("bd\" 07"), std::string::npos);
        EXPECT_EQ(r.config(9), factory);
        EXPECT_EQ(r.bench.chip().read(15), 0x281E);
    }
}

struct StopCase {
    const char* what;
    sim::Fault fault;
    const char* status; // the start of the status line
    const char* box;    // the message box's text, "" for none
    std::int32_t runs;  // Pgm_Count after the run
    bool logged;
};

class EnhancedProgramStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(EnhancedProgramStops, CountersAndLog) {
    const StopCase& c = GetParam();
    EnhancedRun r("PIC16F1939");
    r.bench.app().frmMain().Chk_12F_CalibData_Select.Value = forms::vbChecked;
    r.bench.bench().board().inject(c.fault);
    r.program();
    EXPECT_TRUE(r.bench.status().starts_with(c.status)) << r.bench.status();
    if (*c.box == '\0') {
        EXPECT_TRUE(r.bench.host().boxes.empty());
    } else {
        ASSERT_FALSE(r.bench.host().boxes.empty());
        EXPECT_EQ(r.bench.host().boxes.back().prompt, c.box);
    }
    EXPECT_EQ(r.run().counters.Pgm_Count, c.runs);
    EXPECT_EQ(r.run().counters.Pass_Count, 0);
    EXPECT_EQ(r.bench.log().find("プログラミング失敗。") != std::string::npos, c.logged)
        << r.bench.log();
    EXPECT_FALSE(r.bench.app().link.MSCom.PortOpen());
    EXPECT_TRUE(r.bench.app().frmMain().Command_program.Enabled());
}

INSTANTIATE_TEST_SUITE_P(
    StopPoints, EnhancedProgramStops,
    ::testing::Values(
        StopCase{"DeviceCheck", sim::Fault::wrongEndMark("rsc", {'#'}), "モジュールチェック失敗。",
                 "", 0, false},
        StopCase{"BlankCheck", sim::Fault::wrongEndMark("bs", {'#'}),
                 "プログラムメモリブランクチェック失敗。", "", 0, false},
        StopCase{"ChipErase", sim::Fault::silence("bd"), "チップイレース失敗。", "", 0, false},
        StopCase{"ProgramWrite", sim::Fault::abortAt("wGt", 5, {'@', 0x00, 0x00}),
                 "プログラムメモリのプログラミングに失敗しました。",
                 "プログラムメモリのプログラミングに失敗しました。", 1, true},
        StopCase{"EepromWrite", sim::Fault::failureAt("wed", 1, {'*', 0x00, 0x12}),
                 "ＥＥＰＲＯＭデータメモリのプログラミングに失敗しました。",
                 "ＥＥＰＲＯＭデータメモリのプログラミングに失敗しました。", 1, true},
        StopCase{"ConfigWrite", sim::Fault::truncate("wec", 0),
                 "コンフィギュレーションワードのプログラミングに失敗しました。",
                 "コンフィグレーションのプログラミングに失敗しました。", 1, true},
        StopCase{"Verification", sim::Fault::wrongEndMark("rsp", {0x00}), "プログラミング失敗。",
                 "プログラムメモリ　　　　\t=　 NG　　　　　\r\n"
                 "ＥＥＰＲＯＭデータメモリ\t=　 OK　　　　　\r\n"
                 "ＣＯＮＦＩＧ. ワード　　　\t= 　OK　　　　　\r\n",
                 1, true}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.what); });

// The extended window: program memory with the configuration space, and the data EEPROM
// erased, written and verified; the port released after each.
TEST(EnhancedProgramAll, ExtendedWindowSequences) {
    for (const char* device : {"PIC16F1827", "PIC16F1937"}) {
        SCOPED_TRACE(device);
        EnhancedRun r(device);
        auto& window = r.bench.app().frmExtend_Program();
        window.Cmd_PGM_Program_Click();
        EXPECT_EQ(r.bench.status(),
                  "Ｆｌａｓｈプログラムメモリ＆コンフィグレーションワード プログラム終了 ");
        EXPECT_EQ(r.bench.chip().read(1), 0x2802);
        EXPECT_EQ(r.config(9), 0x2A4C);
        EXPECT_EQ(r.transcript().find("wed"), std::string::npos);
        EXPECT_FALSE(r.bench.app().link.MSCom.PortOpen());
        window.Cmd_DATA_Program_Click();
        EXPECT_EQ(r.bench.status(), "プログラムデータメモリー..........ＥＥＰＲＯＭデータメモリーの"
                                    "プログラミングに成功しました。 ");
        EXPECT_EQ(r.bench.chip().readEeprom(1), 0xA5);
        EXPECT_FALSE(r.bench.app().link.MSCom.PortOpen());
    }
}

// A configuration write that fails: the detail writes the last word's index with a blank
// before it, and the extended window's program-memory sequence stops with "に敗しました。"; the
// box is ticked again.
TEST(EnhancedProgramAll, ConfigurationWriteFailureTexts) {
    const std::string failed = "コンフィギュレーションワードのプログラミングに失敗しました。　　 ";
    for (const char* device : {"PIC16F1937", "PIC16F1827", "PIC16F1939"}) {
        SCOPED_TRACE(device);
        {
            test::EnhancedBench bench(device);
            bench.board().inject(sim::Fault::wrongEndMark("wec", {0x21}));
            EXPECT_EQ(Write_CFG(bench.app(), bench.profile()), "NG");
            EXPECT_TRUE(
                bench.status().starts_with(failed + "\r\n( Address =  8  Read = ????  Write = "))
                << bench.status();
        }
        test::EnhancedBench bench(device);
        bench.app().device.values.PGM_SIZE_WORD = 8;
        bench.board().inject(sim::Fault::wrongEndMark("wec", {0x21}));
        Write_PGM_CFG(bench.app(), bench.profile());
        EXPECT_EQ(bench.status(), "コンフィギュレーションワードのプログラミングに敗しました。 ");
        EXPECT_EQ(bench.main().Chk_12F_CalibData_Select.Value(), forms::vbChecked);
    }
}

} // namespace
} // namespace corvex::families::midrange14
