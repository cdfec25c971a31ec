// The writes, verifications and programming runs of the calibration-word modules PIC16F88X,
// QXBRD887 and PIC16F91X: the chip's calibration words kept with the calibration box ticked and
// replaced by the selectors' words without it, the configuration verification's rules and
// texts per sheet, and the failure details of the configuration and EEPROM writes.
#include "families/midrange14/AreaWrites.h"
#include "families/midrange14/CalibrationPanel.h"
#include "families/midrange14/ConfigSpace.h"
#include "families/midrange14/Programming.h"
#include "ui/ops/OperationBench.h"
#include "ui/ops/OperationFrame.h"

#include "CalibrationWordSheets.h"
#include "FamilyBench.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvex::families::midrange14 {
namespace {

struct KeepCase {
    const char* device;
    bool box;            // ticked: the chip's own calibration words
    std::string erase;   // the protection release in the transcript, after the mode letter
    std::string written; // the configuration write's letters and count, the same
    std::string last;    // the last word it sends, as the transcript shows it
    std::vector<std::uint16_t> calibration; // the chip's words after the run
};

// The words a configuration write sends: one on each of the board's requests, from its command
// to its end mark.
std::vector<std::string> wordsSent(const std::string& transcript, const std::string& command) {
    std::vector<std::string> words;
    const std::size_t start = transcript.find(command);
    if (start == std::string::npos)
        return words;
    const std::size_t end = transcript.find("< \"@\"", start);
    constexpr std::string_view kRequest = "< \"R\"\n> ";
    for (std::size_t at = transcript.find(kRequest, start); at < end;
         at = transcript.find(kRequest, at + 1)) {
        const std::size_t word = at + kRequest.size();
        words.push_back(transcript.substr(word, transcript.find('\n', word) - word));
    }
    return words;
}

// Box ticked: erase code 7, the configuration write stops before the calibration words, which
// stay as the factory wrote them. Unticked: code 18, every word written, the calibration words
// those the selectors spell at their defaults (PIC16F88x "+0", "000", "000": 0x2000; PIC16F91x
// "+0", "00", "001": 0x2001 and LVD "000": 0x3FF8); either way the run verifies and passes,
// and the box is ticked again afterwards.
TEST(CalibrationWordProgram, CalibrationKeptByTheBox) {
    const KeepCase cases[] = {
        {"PIC16F887", true, "bd\" 07", "wec\" 00 09", "\"?\" FF", {0x215A}},
        {"PIC16F887", false, "bd\" 12", "wec\" 00 0A", "\" \" 00", {0x2000}},
        {"QX-BRD887", true, "bD\" 07", "w8c\" 00 09", "\"?\" FF", {0x215A}},
        {"QX-BRD887", false, "bD\" 12", "w8c\" 00 0A", "\" \" 00", {0x2000}},
        {"PIC16F917", true, "bd\" 07", "wec\" 00 08", "\"?\" FF", {0x2153, 0x3FFC}},
        {"PIC16F917", false, "bd\" 12", "wec\" 00 0A", "\"?\" F8", {0x2001, 0x3FF8}},
    };
    for (const KeepCase& c : cases) {
        const std::string at = std::string(c.device) + (c.box ? " ticked" : " unticked");
        test::OperationBench bench(c.device);
        App& app = bench.app();
        auto& v = app.device.values;
        v.PGM_SIZE_WORD = 8;
        v.EEPROM_BYTE = 2;
        auto& main = app.frmMain();
        main.Chk_12F_CalibData_Select.Value = c.box ? forms::vbChecked : forms::vbUnchecked;
        ui::runMainCommand(app, run::OperationCommand::Program);
        EXPECT_TRUE(bench.status().starts_with("プログラミング成功。")) << at << bench.status();
        const std::string sent = bench.bench().transcript();
        EXPECT_NE(sent.find(c.erase), std::string::npos) << at;
        const std::vector<std::string> words = wordsSent(sent, c.written);
        // One word on each request, as many as the count says.
        EXPECT_EQ(words.size(), std::stoul(c.written.substr(c.written.size() - 2), nullptr, 16))
            << at;
        EXPECT_EQ(words.empty() ? "" : words.back(), c.last) << at;
        EXPECT_EQ(test::calibrationWordsOf(bench.chip(), test::calibrationSheetOf(c.device)),
                  c.calibration)
            << at;
        EXPECT_EQ(app.run.steps.CFG_Result, "OK") << at;
        EXPECT_EQ(main.Chk_12F_CalibData_Select.Value(), forms::vbChecked) << at;
    }
}

// The set-up's item of a selector, in place of a field value.
constexpr int kSetUp = -100;

struct ComposeCase {
    const char* device;
    int fcal, por, bor, lvd; // FCAL as a signed number, the other fields as their bits
    std::uint16_t word1, word2;
};

// The words the selectors spell: the set-up's items, and the extreme ones (FCAL +63 and -64,
// the largest and smallest POR, BOR and LVD).
TEST(CalibrationWordProgram, SelectorsComposeTheCalibrationWords) {
    const ComposeCase cases[] = {
        {"PIC16F887", kSetUp, kSetUp, kSetUp, kSetUp, 0x2000, 0},
        {"QX-BRD887", kSetUp, kSetUp, kSetUp, kSetUp, 0x2000, 0},
        {"PIC16F917", kSetUp, kSetUp, kSetUp, kSetUp, 0x2001, 0x3FF8},
        {"PIC16F887", -64, 7, 7, kSetUp, 0x303F, 0},
        {"QX-BRD887", -64, 7, 7, kSetUp, 0x303F, 0},
        {"PIC16F882", 63, 0, 0, kSetUp, 0x2FC0, 0},
        {"PIC16F886", -1, 3, 2, kSetUp, 0x3FDA, 0},
        {"PIC16F917", 63, 3, 7, 2, 0x2FDF, 0x3FFA},
        {"PIC16F913", -64, 0, 1, 7, 0x3001, 0x3FFF},
        {"PIC16F946", 0, 2, 3, 0, 0x2013, 0x3FF8},
    };
    for (const ComposeCase& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " " + std::to_string(c.fcal));
        const Profile& sheet = test::calibrationSheetOf(c.device);
        test::FamilyBench bench(c.device, sheet);
        auto& m = bench.main();
        const bool page = sheet.calibration.page == SelectorPage::Page;
        const auto select = [](forms::ComboBox& box, int index) { box.ListIndex = index; };
        if (c.fcal != kSetUp)
            select(page ? m.Combo_FCAL : m.Combo_FCAL_91X, fcalIndexOf(c.fcal & 0x7F));
        if (c.por != kSetUp)
            select(page ? m.Combo_POR : m.Combo_POR_91X,
                   *indexOfField(page ? kEightStep : kFourStepPor, c.por));
        if (c.bor != kSetUp)
            select(page ? m.Combo_BOR : m.Combo_BOR_91X,
                   *indexOfField(page ? kEightStep : kSevenStepBor, c.bor));
        if (c.lvd != kSetUp)
            select(m.Combo_LVD_91X, *indexOfField(kEightStep, c.lvd));
        composeCalibration(bench.app(), sheet);
        const auto& image = bench.app().buffers.CFG_Image;
        const std::size_t first = 2 * sheet.layout.firstCalibrationWord;
        EXPECT_EQ(image[first] << 8 | image[first + 1], c.word1);
        if (sheet.layout.calibrationWords == 2) {
            EXPECT_EQ(image[first + 2] << 8 | image[first + 3], c.word2);
        }
    }
}

struct VerifyCase {
    const char* device;
    bool box;
    std::uint32_t address; // a chip word that differs from the image
    std::uint16_t value;
    const char* result;
    const char* configText; // Verify_CFG_Text
};

// The PIC16F88x compares only bits 10-8 of configuration word 2, "QX-BRD887" all of it; the
// calibration words count only without the box; the report shows both configuration words of
// the PIC16F88x and "QX-BRD887", the one of the PIC16F91x.
TEST(CalibrationWordProgram, ConfigurationVerifyRules) {
    const VerifyCase cases[] = {
        {"PIC16F887", true, 0x2008, 0x07FF, "OK", "OK"},
        {"PIC16F887", true, 0x2008, 0x3FFE, "OK", "OK"},
        {"PIC16F887", true, 0x2008, 0x3BFF, "NG", "3FFF,3BFF"},
        {"QX-BRD887", true, 0x2008, 0x3FFE, "NG", "3FFF,3FFE"},
        {"PIC16F887", true, 0x2009, 0x2000, "OK", "OK"},
        {"PIC16F887", false, 0x2009, 0x2001, "NG", "3FFF,3FFF"},
        {"PIC16F917", true, 0x2008, 0x2000, "OK", "OK"},
        {"PIC16F917", false, 0x2009, 0x3FF9, "NG", "3FFF"},
        {"PIC16F917", true, 0x2007, 0x3FF7, "NG", "3FF7"},
    };
    for (const VerifyCase& c : cases) {
        const std::string at = std::string(c.device) + " " + std::to_string(c.value);
        const Profile& sheet = test::calibrationSheetOf(c.device);
        test::FamilyBench bench(c.device, sheet);
        App& app = bench.app();
        ASSERT_EQ(Read_CFG(app, sheet), "OK") << at;
        bench.chip().set(c.address, c.value);
        bench.main().Chk_12F_CalibData_Select.Value = c.box ? forms::vbChecked : forms::vbUnchecked;
        EXPECT_EQ(Verify_CFG(app, sheet), c.result) << at;
        EXPECT_EQ(app.run.report.Verify_CFG_Text, c.configText) << at;
    }
}

// The configuration write's failure detail: the word's index with its blank, the word as four
// digits; a board that stops before the first word has had nothing written.
TEST(CalibrationWordProgram, ConfigurationWriteFailureDetail) {
    const std::string failed = "コンフィギュレーションワードのプログラミングに失敗しました。　　 ";
    {
        test::FamilyBench bench("PIC16F887", PIC16F88X);
        bench.board().inject(sim::Fault::wrongEndMark("wec", {0x21}));
        EXPECT_EQ(Write_CFG(bench.app(), PIC16F88X), "NG");
        EXPECT_EQ(bench.status(), failed + "\r\n( Address =  9  Read = ????  Write = 2000 )");
    }
    {
        test::FamilyBench bench("PIC16F917", PIC16F91X);
        bench.board().inject(sim::Fault::abortAt("wec", 0, {1, 2, 3, 4}));
        EXPECT_EQ(Write_CFG(bench.app(), PIC16F91X), "NG");
        EXPECT_EQ(bench.status(), failed + "\r\n( まだ何も書き込んでいません )");
    }
}

// The EEPROM write's failure notice: "*" and the board's two bytes, for the location written
// last; at the first request nothing has been written yet.
TEST(CalibrationWordProgram, EepromWriteFailureNotice) {
    const std::string failed = "ＥＥＰＲＯＭデータメモリのプログラミングに失敗しました。　　 ";
    struct Case {
        sim::Fault fault;
        std::string detail;
    };
    for (const Case& c : {Case{sim::Fault::failureAt("w8d", 0, {'*', 0x12, 0x34}),
                               "( Address =  0  Write = 3412  Read = 0000 )"},
                          Case{sim::Fault::abortAt("w8d", 0, {'*', 0x12, 0x34}),
                               "( まだ何も書き込んでいません  Write = 3412 )"}}) {
        test::FamilyBench bench("QX-BRD887", QXBRD887);
        bench.app().device.values.EEPROM_BYTE = 2;
        bench.board().inject(c.fault);
        EXPECT_EQ(Write_EE(bench.app(), QXBRD887), "NG");
        EXPECT_EQ(bench.status(), failed + c.detail);
    }
}

// The extended window's program-memory sequence stops at a failed configuration write with the
// module's own words: "敗しました" on the PIC16F88x and "QX-BRD887", "失敗しました" on the
// PIC16F91x; the box is ticked again.
TEST(CalibrationWordProgram, ExtendedSequenceConfigurationFailureText) {
    struct Case {
        const char* device;
        const char* letters;
        std::string status;
    };
    for (const Case& c :
         {Case{"PIC16F887", "wec", "コンフィギュレーションワードのプログラミングに敗しました。 "},
          Case{"QX-BRD887", "w8c", "コンフィギュレーションワードのプログラミングに敗しました。 "},
          Case{"PIC16F917", "wec",
               "コンフィギュレーションワードのプログラミングに失敗しました。 "}}) {
        const Profile& sheet = test::calibrationSheetOf(c.device);
        test::FamilyBench bench(c.device, sheet);
        bench.app().device.values.PGM_SIZE_WORD = 8;
        bench.board().inject(sim::Fault::wrongEndMark(c.letters, {0x21}));
        Write_PGM_CFG(bench.app(), sheet);
        EXPECT_EQ(bench.status(), c.status) << c.device;
        EXPECT_EQ(bench.main().Chk_12F_CalibData_Select.Value(), forms::vbChecked);
    }
}

} // namespace
} // namespace corvex::families::midrange14
