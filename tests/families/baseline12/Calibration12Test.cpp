// The calibration words of the PIC10F200 group: which OSCCAL word a programming run writes,
// and what keeps a run from losing or corrupting the factory calibration.

#include "families/baseline12/Erase.h"
#include "families/baseline12/OsccalKeeping.h"
#include "families/baseline12/ProgramRun.h"

#include "Bench12.h"
#include "run/MainCommandClosing.h"

#include <gtest/gtest.h>

using namespace corvex;
using test::Bench12;

namespace {

constexpr std::uint32_t kWords = 4;

struct CalibrationBench : Bench12 {
    CalibrationBench() : Bench12("PIC10F200", kWords) {
        fillImage(0x0A0);
        app().buffers.PGM_Buffer[6] = 0x0C;
        app().buffers.PGM_Buffer[7] = 0x55;
        app().frmMain().mnuBlankSkip.Enabled = true;
        app().frmMain().mnuBlankSkip.Checked = true;
        clearTranscript();
    }
    void choose(bool chip, bool file, const std::string& typed) {
        auto& main = app().frmMain();
        main.Chk_12F_CalibData_Select.Value = chip ? forms::vbChecked : forms::vbUnchecked;
        main.Chk_UseFileData.Value = file ? forms::vbChecked : forms::vbUnchecked;
        main.Text_OSCCAL_Data.Text = typed;
    }
    std::string program() {
        families::baseline12::Program_All(app(), profile);
        run::closeMainCommand(app(), run::OperationCommand::Program);
        return app().run.report.Status12_Msg;
    }
};

TEST(OsccalChoice, ChipFileOrTypedWordIsWritten) {
    struct Case {
        bool chip, file;
        const char* typed;
        std::uint16_t written;
    };
    const Case cases[] = {
        {true, true, "C00", 0x0C24},  // the chip's own word wins
        {false, true, "C00", 0x0C55}, // the image's last word
        {false, false, "c1f", 0x0C1F}, {false, false, "C1", 0x0C10}, {false, false, "C1F9", 0x0C1F},
    };
    for (const Case& c : cases) {
        CalibrationBench bench;
        bench.choose(c.chip, c.file, c.typed);
        EXPECT_EQ(bench.program(), " PROGRAMING SUCCESS !! ") << c.typed;
        EXPECT_EQ(bench.osccal(), c.written) << c.typed;
        EXPECT_EQ(bench.backup(), 0x0C24);
    }
}

TEST(OsccalChoice, Hex3ToWordReadsThreeDigits) {
    EXPECT_EQ(families::baseline12::Hex3_To_Word("c", "1", "f"), 0x0C1F);
    EXPECT_EQ(families::baseline12::Hex3_To_Word("X", "Y", "Z"), 0);
    EXPECT_EQ(families::baseline12::Hex3_To_Word("C", "1", ""), 0x0C10);
}

TEST(OsccalFaults, EmptyOrNonHexTypedWordIsRefusedBeforeAnythingIsSent) {
    for (const char* typed : {"", "XYZ", "C2 "}) {
        CalibrationBench bench;
        bench.choose(false, false, typed);
        EXPECT_TRUE(bench.program().starts_with("redキャリブレーションデータが正しくありません"))
            << typed;
        EXPECT_EQ(bench.sent(), "") << typed;
        EXPECT_EQ(bench.osccal(), 0x0C24);
    }
}

TEST(OsccalFaults, WordThatIsNoMovlwIsWrittenOnlyWhenTheUserSaysSo) {
    CalibrationBench refused;
    refused.choose(false, false, "FFF");
    refused.host().answerMsgBox(forms::vbCancel);
    EXPECT_EQ(refused.program(), "OVER WRITE CANCELED");
    EXPECT_EQ(refused.osccal(), 0x0C24);
    EXPECT_EQ(refused.programWord(0), 0x0FFF); // nothing erased or written
    ASSERT_EQ(refused.host().boxes.size(), 1u);
    EXPECT_NE(refused.host().boxes[0].prompt.find("0xFFF"), std::string::npos);

    CalibrationBench confirmed;
    confirmed.choose(false, false, "0A5");
    confirmed.host().answerMsgBox(forms::vbOK);
    EXPECT_EQ(confirmed.program(), " PROGRAMING SUCCESS !! ");
    EXPECT_EQ(confirmed.osccal(), 0x00A5);
}

TEST(OsccalFaults, FailedCalibrationReadStopsTheRunBeforeTheErase) {
    // One malformed reply: the OSCCAL word's; two: the backup word's as well.
    for (int faults : {1, 2}) {
        CalibrationBench bench;
        bench.choose(true, false, "");
        bench.chip().program(0, 0x0123); // a written chip
        for (int k = 0; k < faults; ++k)
            bench.board().inject(sim::Fault::noEndMark("br"));
        EXPECT_EQ(bench.program(), "PROTOCOL ERROR");
        EXPECT_EQ(bench.app().frmMain().Text_OSCCAL_Data.Text(), "ERR");
        EXPECT_EQ(bench.programWord(0), 0x0123); // not erased
        EXPECT_EQ(bench.osccal(), 0x0C24);
        EXPECT_EQ(bench.sent().find("Nbd"), std::string::npos);
    }
}

TEST(OsccalFaults, ChipEraseKeepsBothWordsAndStopsWhenOneCannotBeRead) {
    Bench12 bench("PIC10F200");
    bench.chip().program(0, 0x0123);
    bench.chip().program(bench.words() + 1, 0x0FF5);
    families::baseline12::Chip_Erase(bench.app(), bench.profile);
    EXPECT_EQ(bench.status(), "DEVICE ERASED ");
    EXPECT_EQ(bench.programWord(0), 0x0FFF);
    EXPECT_EQ(bench.chip().read(bench.words() + 1), 0x0FFF);
    EXPECT_EQ(bench.osccal(), 0x0C24);
    EXPECT_EQ(bench.backup(), 0x0C24);

    Bench12 failing("PIC10F200");
    failing.chip().program(0, 0x0123);
    failing.board().inject(sim::Fault::noEndMark("br"));
    families::baseline12::Chip_Erase(failing.app(), failing.profile);
    EXPECT_EQ(failing.status(), "ERASE FALSE ");
    EXPECT_EQ(failing.programWord(0), 0x0123);
    EXPECT_EQ(failing.osccal(), 0x0C24);
}

TEST(OsccalFaults, FailedWriteBackIsNotReportedAsErased) {
    Bench12 bench("PIC10F200", kWords);
    bench.board().inject(sim::Fault::wrongEndMark("bW", {'E'}));
    families::baseline12::Chip_Erase(bench.app(), bench.profile);
    EXPECT_EQ(bench.status(), "キャリブレーションデータの書込み失敗 ");
}

} // namespace
