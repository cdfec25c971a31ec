// The blank check of the devices the board checks itself, through the main window's button:
// one case per report group of the algorithm keys, a new chip and a chip with one area
// written, with the status line and the detail box each group gives.
#include "OperationBench.h"

#include <gtest/gtest.h>

#include <functional>

namespace corvex::ui {
namespace {

using test::OperationBench;

// One area's line of the detail box, blank or not.
std::string blankLine(const std::string& label) {
    return label + "\t：　ブランク。　　　　　　　　　　　　　\r\n";
}
std::string writtenLine(const std::string& label) {
    return label + "\t：　消去されていません。　　　　　　　　\r\n";
}

const std::string kErased = "デバイスは消去されています。";
const std::string kNotErased = "デバイスは消去されてません。";
const std::string kProtected = "このデバイスはコードプロテクトされています。";

struct Case {
    const char* name;
    const char* device;
    std::function<void(sim::Chip&)> write; // what the chip holds besides a new chip's words
    std::string status;                    // the status line afterwards
    std::string box;                       // the detail box; empty: none
};

void asNew(sim::Chip&) {}

// The PIC12C672's program-memory check leaves its calibration word out: the word is read on
// its own, and the text shows the chip's factory RETLW.
const std::string kC672Calibration =
    "\r\nキャリブレーションデータ格納アドレスのデータは 0x07FF(0x3448) です。 ";

std::vector<Case> cases() {
    return {
        // 12-bit EPROM: the oscillator bits of the configuration word are no sign of a written
        // chip, and the oscillator they select is named.
        {"Pic16C54New", "PIC16C54", asNew, kErased + "\r\nオシレータタイプ　：　ＲＣ\r\n ", ""},
        {"Pic16C54OscillatorXT", "PIC16C54",
         [](sim::Chip& chip) { chip.program(chip.configAddress(), 0x0FFD); },
         kErased + "\r\nオシレータタイプ　：　ＸＴ\r\n ", ""},
        {"Pic16C54ProgramWord", "PIC16C54", [](sim::Chip& chip) { chip.program(0x10, 0x0A5); },
         kNotErased + " ",
         "\r\n" + writtenLine("プログラムメモリ　ｏｒ　ＩＤ") + blankLine("ＣＯＮＦＩＧワード") +
             "オシレータタイプ　　　　\t：　ＲＣ\r\n"},
        // 14-bit EPROM with its calibration word last: that word is not checked.
        {"Pic12C672New", "PIC12C672", asNew, kErased + kC672Calibration, ""},
        {"Pic12C672IdWord", "PIC12C672",
         [](sim::Chip& chip) { chip.program(chip.idAddress() + 1, 0x3FF5); },
         kNotErased + kC672Calibration,
         blankLine("プログラムメモリ") + writtenLine("ＣＯＮＦＩＧ　，　ＩＤ　")},
        // Flash with EEPROM, the box of three areas; the band-gap bits of a new chip's
        // configuration word are no sign of a written chip.
        {"Pic12F675New", "PIC12F675", asNew, kErased + " ", ""},
        {"Pic12F675Eeprom", "PIC12F675", [](sim::Chip& chip) { chip.setEeprom(0x10, 0x5A); },
         kNotErased + " ",
         blankLine("プログラムメモリ") + writtenLine("ＥＥＰＲＯＭデータメモリ") +
             blankLine("ＣＯＮＦＩＧ　，　ＩＤ　")},
        // A protected chip reads its program memory as zeros.
        {"Pic12F675Protected", "PIC12F675",
         [](sim::Chip& chip) { chip.program(chip.configAddress(), 0x2F7F); }, kNotErased + " ",
         writtenLine("プログラムメモリ") + blankLine("ＥＥＰＲＯＭデータメモリ") +
             writtenLine("ＣＯＮＦＩＧ　，　ＩＤ　") + kProtected},
        // The parity family: its check bits are part of the words the board compares.
        {"Pic16C715New", "PIC16C715", asNew, kErased + "\r\n ", ""},
        {"Pic16C715ProgramWord", "PIC16C715", [](sim::Chip& chip) { chip.program(0x123, 0x2A55); },
         kNotErased + "\r\n ",
         writtenLine("プログラムメモリ") + blankLine("ＣＯＮＦＩＧ　，　ＩＤ")},
    };
}

class BoardBlankReport : public testing::TestWithParam<Case> {};

TEST_P(BoardBlankReport, StatusLineAndBoxOfTheKeysGroup) {
    const Case& c = GetParam();
    OperationBench bench(c.device);
    c.write(bench.chip());
    bench.app().frmMain().Command_blank.press();
    EXPECT_EQ(bench.status(), c.status);
    EXPECT_EQ(bench.app().frmMain().LabelCmt.ForeColor(),
              c.box.empty() ? forms::vbBlack : forms::vbRed);
    if (c.box.empty()) {
        EXPECT_TRUE(bench.host().boxes.empty()) << bench.host().boxes.front().prompt;
    } else {
        ASSERT_EQ(bench.host().boxes.size(), 1u);
        EXPECT_EQ(bench.host().boxes[0].title, "ブランクチェック");
        EXPECT_EQ(bench.host().boxes[0].prompt, c.box);
    }
}

// An earlier operation's calibration word is not reported as this chip's.
TEST(BoardBlankReportCalibration, Pic12C672ShowsTheWordOfThisCheck) {
    OperationBench bench("PIC12C672");
    bench.app().run.kept.Calib_Word_Hi = 0x34;
    bench.app().run.kept.Calib_Word_Lo = 0x11;
    bench.chip().program(bench.chip().model().programWords - 1, 0x3440);
    bench.app().frmMain().Command_blank.press();
    EXPECT_EQ(bench.status(),
              kErased +
                  "\r\nキャリブレーションデータ格納アドレスのデータは 0x07FF(0x3440) です。 ");
}

INSTANTIATE_TEST_SUITE_P(Groups, BoardBlankReport, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace corvex::ui
