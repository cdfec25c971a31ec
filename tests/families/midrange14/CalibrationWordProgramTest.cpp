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

#include <vector>

namespace corvex::families::midrange14 {
namespace {

struct KeepCase {
    const char* device;
    bool box;            // ticked: the chip's own calibration words
    std::string erase;   // the protection release in the transcript, after the mode letter
    std::string written; // the configuration write's letters and count, the same
    std::vector<std::uint16_t> calibration; // the chip's words after the run
};

// Box ticked: erase code 7, the configuration write stops before the calibration words, which
// stay as the factory wrote them. Unticked: code 18, every word written, the calibration words
// those the selectors spell at their defaults (PIC16F88x "+0", "000", "000": 0x2000; PIC16F91x
// "+0", "00", "001": 0x2001 and LVD "000": 0x3FF8); either way the run verifies and passes,
// and the box is ticked again afterwards.
TEST(CalibrationWordProgram, CalibrationKeptByTheBox) {
    const KeepCase cases[] = {
        {"PIC16F887", true, "bd\" 07", "wec\" 00 09", {0x215A}},
        {"PIC16F887", false, "bd\" 12", "wec\" 00 0A", {0x2000}},
        {"QX-BRD887", true, "bD\" 07", "w8c\" 00 09", {0x215A}},
        {"QX-BRD887", false, "bD\" 12", "w8c\" 00 0A", {0x2000}},
        {"PIC16F917", true, "bd\" 07", "wec\" 00 08", {0x2153, 0x3FFC}},
        {"PIC16F917", false, "bd\" 12", "wec\" 00 0A", {0x2001, 0x3FF8}},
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
        ui::runMainCommand(app, ui::OperationCommand::Program);
        EXPECT_TRUE(bench.status().starts_with("プログラミング成功。")) << at << bench.status();
        const std::string sent = bench.bench().transcript();
        EXPECT_NE(sent.find(c.erase), std::string::npos) << at;
        EXPECT_NE(sent.find(c.written), std::string::npos) << at;
        EXPECT_EQ(test::calibrationWordsOf(bench.chip(), test::calibrationSheetOf(c.device)),
                  c.calibration)
            << at;
        EXPECT_EQ(app.run.steps.CFG_Result, "OK") << at;
        EXPECT_EQ(main.Chk_12F_CalibData_Select.Value(), forms::vbChecked) << at;
    }
}

// The words the selectors spell: the defaults, and the extreme items.
TEST(CalibrationWordProgram, SelectorsComposeTheCalibrationWords) {
    test::FamilyBench f887("PIC16F887", PIC16F88X);
    App& app = f887.app();
    composeCalibration(app, PIC16F88X);
    EXPECT_EQ(app.buffers.CFG_Image[18] << 8 | app.buffers.CFG_Image[19], 0x2000);
    f887.main().Combo_FCAL.ListIndex = 127; // -64
    f887.main().Combo_POR.ListIndex = 0;    // 111
    f887.main().Combo_BOR.ListIndex = 0;
    composeCalibration(app, PIC16F88X);
    EXPECT_EQ(app.buffers.CFG_Image[18] << 8 | app.buffers.CFG_Image[19], 0x303F);

    test::FamilyBench f917("PIC16F917", PIC16F91X);
    App& app917 = f917.app();
    f917.main().Combo_FCAL_91X.ListIndex = 0; // +63
    f917.main().Combo_POR_91X.ListIndex = 0;  // 11
    f917.main().Combo_BOR_91X.ListIndex = 0;  // 111
    f917.main().Combo_LVD_91X.ListIndex = 6;  // 010
    composeCalibration(app917, PIC16F91X);
    const auto& image = app917.buffers.CFG_Image;
    EXPECT_EQ(image[16] << 8 | image[17], 0x2FDF);
    EXPECT_EQ(image[18] << 8 | image[19], 0x3FFA);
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

// The EEPROM write's failure notice: "*" and the two bytes the board read, for the location
// written last; at the first request nothing has been written yet.
TEST(CalibrationWordProgram, EepromWriteFailureNotice) {
    const std::string failed = "ＥＥＰＲＯＭデータメモリのプログラミングに失敗しました。　　 ";
    struct Case {
        sim::Fault fault;
        std::string detail;
    };
    for (const Case& c : {Case{sim::Fault::failureAt("w8d", 0, {'*', 0x12, 0x34}),
                               "( Address =  0  Write = 0000  Read = 1234 )"},
                          Case{sim::Fault::abortAt("w8d", 0, {'*', 0x12, 0x34}),
                               "( まだ何も書き込んでいません  Read = 1234 )"}}) {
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
