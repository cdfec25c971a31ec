// The programming run of the one-time-programmable PIC12C5XXX on the emulated board, whose
// chip takes only 1 -> 0 and cannot be erased.

#include "families/baseline12/ReadVerify.h"
#include "families/baseline12/otp/Program.h"

#include "Bench12.h"
#include "run/MainCommandClosing.h"
#include "support/OverwriteAnswer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

using namespace corvex;
using test::Bench12;

namespace {

struct OtpBench : Bench12 {
    explicit OtpBench(const char* device, std::uint32_t words = 0) : Bench12(device, words) {
        fillImage(0x155);
        // ID words 0x0FF1, 0x0FF2, 0x0FFA, 0x0FFB.
        for (std::size_t k = 0; k < 4; ++k) {
            app().buffers.CFG_Image[2 * k] = 0x0F;
            app().buffers.CFG_Image[2 * k + 1] =
                std::array<std::uint8_t, 4>{0xF1, 0xF2, 0xFA, 0xFB}[k];
        }
        app().frmMain().Chk_12F_CalibData_Select.Value = forms::vbChecked;
        app().device.values.config.CFG_Value[1] = 0x0FFA;
    }
    void program() {
        reopen();
        families::baseline12::otp::Program_All(app(), families::baseline12::kPIC12C5XXX);
        run::closeMainCommand(app(), run::OperationCommand::Program);
    }
};

// Programmed, verified, counted and read back into cleared buffers, the calibration word kept;
// the board's single-word read "b" "r", which the module never uses, stays silent.
TEST(OtpProgram12, BlankChipIsProgrammedVerifiedAndCounted) {
    for (const char* device : {"PIC12C508A", "PIC12C509A"}) {
        OtpBench bench(device);
        App& app = bench.app();
        const std::uint16_t calibration = bench.osccal();
        const std::uint32_t p = bench.words();
        bench.board().inject(sim::Fault::silence("br", true));
        bench.program();
        EXPECT_TRUE(bench.status().starts_with("プログラミング成功。")) << bench.status();
        EXPECT_EQ(app.run.counters.Pass_Count, 1);
        EXPECT_EQ(app.run.counters.Pgm_Count, 1);
        EXPECT_TRUE(bench.host().boxes.empty());
        for (std::uint32_t a = 0; a + 1 < p; ++a)
            ASSERT_EQ(bench.programWord(a), (a * 0x2B7u + 0x155) & 0x0FFF) << "word " << a;
        EXPECT_EQ(bench.osccal(), calibration);
        EXPECT_EQ(bench.chip().read(p), 0x0001); // ID words cut to their digits
        EXPECT_EQ(bench.chip().read(p + 3), 0x000B);
        EXPECT_EQ(bench.config(), 0x0FFA);
        const std::string kept = "R:" + std::string(calibration == 0x0C24 ? "0C24" : "????");
        EXPECT_EQ(app.frmMain().Lbl_Calib_ReadWrite_Data.Text(), kept + ",W:0C24");

        std::fill(app.buffers.PGM_Buffer.begin(), app.buffers.PGM_Buffer.end(), 0);
        app.buffers.CFG_Image.fill(0);
        app.run.kept.Calib_Word_Lo = 0;
        bench.reopen();
        families::baseline12::Read_All(app, families::baseline12::kPIC12C5XXX);
        run::closeMainCommand(app, run::OperationCommand::Read);
        EXPECT_TRUE(bench.status().starts_with("読み出し完了。")) << bench.status();
        for (std::uint32_t a = 0; a + 1 < p; ++a)
            ASSERT_EQ(app.buffers.PGM_Buffer[2 * a] << 8 | app.buffers.PGM_Buffer[2 * a + 1],
                      (a * 0x2B7u + 0x155) & 0x0FFF)
                << "word " << a;
        EXPECT_EQ(app.buffers.PGM_Buffer[2 * p - 2] << 8 | app.buffers.PGM_Buffer[2 * p - 1],
                  calibration);
        EXPECT_EQ(app.run.kept.Calib_Word_Lo, calibration & 0xFF);
        EXPECT_EQ(app.frmMain().Text_ID.Text(), "12AB");
        EXPECT_EQ(app.buffers.CFG_Image[14] << 8 | app.buffers.CFG_Image[15], 0x0FFA);
    }
}

// The chip takes no 0 bit back to 1. The board answers "*" and the word the chip holds in
// place of the next request (ABT), or of the end mark when the last word is the one refused
// (EOF); nothing more is written, verified or counted as passed.
TEST(OtpProgram12, SecondProgramWithOtherDataStopsTheStream) {
    struct Case {
        const char* change;
        const char* lastLines;
        const char* code;
    };
    const Case cases[] = {
        {"program words", "> 00 AA\n< \"*\" 00 00\n", "(ABT)"},
        {"last ID word", "> 00 04\n< \"*\" 00 00\n", "(EOF)"},
    };
    for (const Case& c : cases) {
        OtpBench bench("PIC12C508A", 4);
        App& app = bench.app();
        bench.program();
        ASSERT_EQ(app.run.counters.Pass_Count, 1);
        if (std::string_view(c.change) == "program words")
            bench.fillImage(0x0AA);
        else
            app.buffers.CFG_Image[7] = 0x04;
        test::answerOverwrite(bench.host(), true); // write over the written chip
        bench.clearTranscript();
        bench.program();
        EXPECT_EQ(bench.status(),
                  "プログラムメモリのプログラミングに失敗しました。  " + std::string(c.code) + " ")
            << c.change;
        EXPECT_TRUE(bench.transcript().ends_with(c.lastLines)) << bench.transcript();
        EXPECT_EQ(app.run.counters.Pgm_Count, 2);
        EXPECT_EQ(app.run.counters.Pass_Count, 1);
        EXPECT_EQ(app.run.counters.Error_Count, 0);
        EXPECT_TRUE(bench.host().boxes.empty());
        EXPECT_EQ(test::overwriteQuestionText(app.frmHint()), "書込み済みです。\n上書きしますか？");

        bench.reopen();
        families::baseline12::Verify_All(app, families::baseline12::kPIC12C5XXX);
        run::closeMainCommand(app, run::OperationCommand::Verify);
        EXPECT_EQ(app.run.steps.PGM_Step_Result, "NG") << c.change;
    }
}

TEST(OtpProgram12, CancelledQuestionWritesAndCountsNothing) {
    OtpBench bench("PIC12C508A", 4);
    bench.chip().program(0, 0x0123);
    bench.program();
    EXPECT_EQ(bench.status(), "上書き操作をキャンセルしました。 ");
    EXPECT_EQ(bench.app().run.counters.Pgm_Count, 0);
    EXPECT_EQ(bench.sent().find("Nwsp"), std::string::npos);
}

TEST(OtpProgram12, UsersCalibrationValueMustBeTwoHexDigits) {
    for (const char* typed : {"3", "3G", "3C4", ""}) {
        OtpBench bench("PIC12C508A", 4);
        bench.app().frmMain().Chk_12F_CalibData_Select.Value = forms::vbUnchecked;
        bench.app().frmMain().Text_Calib_Data.Text = typed;
        bench.program();
        EXPECT_TRUE(bench.status().starts_with("キャリブレーションデータは")) << typed;
        EXPECT_EQ(bench.sent(), "") << typed;
    }
    OtpBench bench("PIC12C508A", 4);
    bench.app().frmMain().Chk_12F_CalibData_Select.Value = forms::vbUnchecked;
    // The factory word 0x0C24 can still become 0x0C20 (bits go from 1 to 0 only).
    bench.app().frmMain().Text_Calib_Data.Text = "20";
    bench.program();
    EXPECT_EQ(bench.osccal(), 0x0C20);
    EXPECT_EQ(bench.app().frmMain().Lbl_Calib_ReadWrite_Data.Text(), "R:0C24,W:0C20");
}

// A written chip's blank check stops at its first word, before the calibration word: the run
// takes this chip's word from its read stream (word P), never the one an earlier chip left, and
// writes nothing when the stream does not come whole.
TEST(OtpProgram12, CalibrationWordIsReadFromThisChipOrNothingIsWritten) {
    for (const bool whole : {true, false}) {
        OtpBench bench("PIC12C508A", 4);
        App& app = bench.app();
        app.run.kept.Calib_Word_Hi = 0x0C; // held from an earlier chip
        app.run.kept.Calib_Word_Lo = 0x99;
        bench.chip().program(0, 0x0155); // written as the image has it
        test::answerOverwrite(bench.host(), true);
        if (!whole)
            bench.board().inject(sim::Fault::noEndMark("rsp"));
        bench.clearTranscript();
        bench.program();
        EXPECT_EQ(bench.transcript().find("Nbr"), std::string::npos);
        if (!whole) {
            EXPECT_TRUE(
                bench.status().starts_with("キャリブレーションデータを読み出せませんでした"))
                << bench.status();
            EXPECT_EQ(bench.sent().find("Nwsp"), std::string::npos);
            EXPECT_EQ(app.run.counters.Pass_Count, 0);
            continue;
        }
        EXPECT_TRUE(bench.status().starts_with("プログラミング成功。")) << bench.status();
        EXPECT_EQ(bench.osccal(), 0x0C24);
        EXPECT_EQ(app.frmMain().Lbl_Calib_ReadWrite_Data.Text(), "R:0C24,W:0C24");
        EXPECT_TRUE(
            bench.transcript().starts_with("> \"Nbs\" 00 04\n"
                                           "< 01 \"U@\"\n"
                                           "> \"Nrsc\" 00 01\n"
                                           "< 0F FF \"@\"\n"
                                           "> \"Nrsp\" 00 09\n"
                                           "< 0F FF 01 \"U\" 0F FF 0F FF 0C \"$\" 0F FF 0F FF "
                                           "0F FF\n"
                                           "> \"@\"\n"
                                           "< 0F FF \"@\"\n"
                                           "> \"Nwsp\" 00 09\n"))
            << bench.transcript();
    }
}

TEST(OtpProgram12, TranscriptOfASmallChip) {
    OtpBench bench("PIC12C508A", 4);
    bench.clearTranscript();
    bench.program();
    EXPECT_EQ(bench.transcript(), "> \"Nbs\" 00 04\n"
                                  "< 0F FF \"@\"\n"
                                  "> \"Nbs\" 00 05\n"
                                  "< 0C \"$@\"\n"
                                  "> \"Nbs\" 00 09\n"
                                  "< 0C \"$@\"\n"
                                  "> \"Nrsc\" 00 01\n"
                                  "< 0F FF \"@\"\n"
                                  "> \"Nwsp\" 00 09\n"
                                  "< \"R\"\n"
                                  "> 0F FA\n"
                                  "< \"R\"\n"
                                  "> 01 \"U\"\n"
                                  "< \"R\"\n"
                                  "> 04 0C\n"
                                  "< \"R\"\n"
                                  "> 06 C3\n"
                                  "< \"R\"\n"
                                  "> 0C \"$\"\n"
                                  "< \"R\"\n"
                                  "> 00 01\n"
                                  "< \"R\"\n"
                                  "> 00 02\n"
                                  "< \"R\"\n"
                                  "> 00 0A\n"
                                  "< \"R\"\n"
                                  "> 00 0B\n"
                                  "< \"@\"\n"
                                  "> \"Nrsp\" 00 09\n"
                                  "< 0F FA 01 \"U\" 04 0C 06 C3 0C \"$\" 00 01 00 02 00 0A\n"
                                  "> \"@\"\n"
                                  "< 00 0B \"@\"\n"
                                  "> \"Nwsc\" 00 01\n"
                                  "< \"R\"\n"
                                  "> 0F FA\n"
                                  "< \"@\"\n"
                                  "> \"Nrsc\" 00 01\n"
                                  "< 0F FA \"@\"\n");
}

} // namespace
