// The blank check and the erases of the calibration-word modules on a PIC16F887, "QX-BRD887"
// and PIC16F917 in the emulated socket: the verdict over a table of chip states, and each
// erase code by the calibration box with what the chip keeps afterwards.
#include "families/midrange14/BlankChecks.h"
#include "families/midrange14/Erase.h"
#include "ui/ops/OperationDispatch.h"

#include "CalibrationWordSheets.h"
#include "FamilyBench.h"
#include "run/MainCommandClosing.h"

#include <gtest/gtest.h>

#include <vector>

using namespace std::string_literals;

namespace corvex::families::midrange14 {
namespace {

std::string state(bool blank) {
    return blank ? "：　ブランク。　　　　　　　　　　　　　"
                 : "：　消去されていません。　　　　　　　　";
}

struct BlankCase {
    const char* device;
    const char* what;
    std::uint32_t address; // a cell written (0x10000 + k: EEPROM location k; 0: none)
    std::uint16_t value;
    std::int32_t eeprom; // the device's EEPROM locations
    bool program, data, config, protectedChip;
};

// A fresh chip is blank with its factory calibration; one written cell of any area is not;
// configuration word 2 of the PIC16F88x counts, the PIC16F91x's calibration words do not; a
// protected chip says so. A device without EEPROM has no EEPROM line in the box.
TEST(CalibrationWordBlank, VerdictsOverChipStates) {
    const BlankCase cases[] = {
        {"PIC16F887", "fresh", 0, 0, 2, true, true, true, false},
        {"QX-BRD887", "fresh", 0, 0, 2, true, true, true, false},
        {"PIC16F917", "fresh", 0, 0, 2, true, true, true, false},
        {"PIC16F887", "program word", 0x0005, 0x3FFE, 2, false, true, true, false},
        {"PIC16F917", "EEPROM location", 0x10001, 0x00, 2, true, false, true, false},
        {"QX-BRD887", "ID word", 0x2003, 0x3FF0, 2, true, true, false, false},
        {"PIC16F887", "configuration word 2", 0x2008, 0x3EFF, 2, true, true, false, false},
        {"PIC16F917", "calibration word 1", 0x2008, 0x2000, 2, true, true, true, false},
        {"PIC16F887", "calibration word", 0x2009, 0x2000, 2, true, true, true, false},
        {"PIC16F887", "protected", 0x2007, 0x3FBF, 2, false, true, false, true},
        {"PIC16F917", "protected", 0x2007, 0x3FBF, 2, false, true, false, true},
        {"PIC16F887", "no EEPROM", 0x0000, 0x0000, 0, false, true, true, false},
    };
    for (const BlankCase& c : cases) {
        const std::string at = std::string(c.device) + " " + c.what;
        test::FamilyBench bench(c.device, test::calibrationSheetOf(c.device));
        auto& v = bench.app().device.values;
        v.PGM_SIZE_WORD = 8;
        v.EEPROM_BYTE = c.eeprom;
        sim::Chip& chip = bench.chip();
        if (c.address >= 0x10000)
            chip.setEeprom(c.address - 0x10000, static_cast<std::uint8_t>(c.value));
        else if (c.address != 0 || c.value != 0)
            chip.program(c.address, c.value);
        else if (std::string(c.what) != "fresh")
            chip.program(0, 0);
        Blank_All(bench.app(), test::calibrationSheetOf(c.device));
        run::closeMainCommand(bench.app(), run::OperationCommand::Blank);
        const bool blank = c.program && c.data && c.config;
        EXPECT_EQ(bench.app().run.protect.CP_Status, c.protectedChip ? "CP" : "--") << at;
        if (blank) {
            EXPECT_EQ(bench.status().rfind("デバイスは消去されています。\r\n", 0), 0u) << at;
            EXPECT_TRUE(bench.host().boxes.empty()) << at;
            continue;
        }
        EXPECT_EQ(bench.status().rfind("デバイスは消去されてません。\r\n", 0), 0u) << at;
        ASSERT_EQ(bench.host().boxes.size(), 1u) << at;
        std::string box = "プログラムメモリ\t" + state(c.program) + "\r\n";
        if (c.eeprom > 0)
            box += "ＥＥＰＲＯＭデータメモリ\t" + state(c.data) + "\r\n";
        box += "ＣＯＮＦＩＧ　，　ＩＤ\t" + state(c.config) + "\r\n";
        if (c.protectedChip)
            box += "このデバイスはコードプロテクトされています。";
        EXPECT_EQ(bench.host().boxes[0].prompt, box) << at;
    }
}

// The board's blank check of program memory waits longer for a larger memory: half a minute
// and a millisecond a word.
TEST(CalibrationWordBlank, ProgramMemoryWaitScalesWithItsSize) {
    test::FamilyBench bench("PIC16F887", PIC16F88X);
    bench.board().inject(sim::Fault::silence("bs"));
    const auto start = bench.clock().now();
    EXPECT_EQ(Blank_PGM(bench.app(), PIC16F88X), "ER");
    const auto took = bench.clock().now() - start;
    EXPECT_GT(took, std::chrono::milliseconds(30000 + 0x1FFF));
    EXPECT_LT(took, std::chrono::milliseconds(30000 + 0x1FFF + 500));
}

struct EraseCase {
    const char* device;
    bool box; // ticked: the chip's own calibration kept
    std::string codes;
    std::vector<std::uint16_t> calibration; // after the chip erase
};

// The chip erase releases the protection with code 7 (box ticked: the calibration words kept)
// or 18 (unticked: taken), then erases program memory (14) and the EEPROM (15).
TEST(CalibrationWordErase, ChipEraseCodesByTheCalibrationBox) {
    const EraseCase cases[] = {
        {"PIC16F887", true, "nbd\x07nbd\x0Enbd\x0F"s, {0x215A}},
        {"PIC16F887", false, "nbd\x12nbd\x0Enbd\x0F"s, {0x3FFF}},
        {"QX-BRD887", true, "nbD\x07nbD\x0EnbD\x0F"s, {0x215A}},
        {"QX-BRD887", false, "nbD\x12nbD\x0EnbD\x0F"s, {0x3FFF}},
        {"PIC16F917", true, "nbd\x07nbd\x0Enbd\x0F"s, {0x2153, 0x3FFC}},
        {"PIC16F917", false, "nbd\x12nbd\x0Enbd\x0F"s, {0x3FFF, 0x3FFF}},
    };
    for (const EraseCase& c : cases) {
        const std::string at = std::string(c.device) + (c.box ? " ticked" : " unticked");
        const Profile& sheet = test::calibrationSheetOf(c.device);
        test::FamilyBench bench(c.device, sheet);
        sim::Chip& chip = bench.chip();
        chip.program(0x0000, 0x0000);
        chip.program(0x2000, 0x0000);
        chip.program(0x2007, 0x0000);
        chip.setEeprom(0, 0x00);
        bench.main().Chk_12F_CalibData_Select.Value = c.box ? forms::vbChecked : forms::vbUnchecked;
        EXPECT_EQ(Chip_Erase(bench.app(), sheet), "OK") << at;
        EXPECT_EQ(bench.sent(), c.codes) << at;
        EXPECT_EQ(bench.status(), "イレース.........イレースしました。 ") << at;
        EXPECT_EQ(chip.read(0x0000), 0x3FFF) << at;
        EXPECT_EQ(chip.read(0x2000), 0x3FFF) << at;
        EXPECT_EQ(chip.read(0x2007), 0x3FFF) << at;
        EXPECT_EQ(chip.readEeprom(0), 0xFF) << at;
        EXPECT_EQ(chip.read(0x2006), bench.app().device.values.Devid_Value | 5) << at;
        EXPECT_EQ(test::calibrationWordsOf(chip, sheet), c.calibration) << at;
    }
}

// The extended window's erases: its chip erase ticks the box first, so the chip keeps its
// calibration whatever the box said; program memory and EEPROM alone keep the configuration.
TEST(CalibrationWordErase, ExtendedWindowButtons) {
    struct Case {
        const char* device;
        run::OperationCommand command;
        std::string sent;
        bool program, eeprom, id; // erased afterwards
    };
    const Case cases[] = {
        {"PIC16F887", run::OperationCommand::ChipErase, "nbd\x07nbd\x0Enbd\x0F"s, true, true, true},
        {"PIC16F917", run::OperationCommand::ChipErase, "nbd\x07nbd\x0Enbd\x0F"s, true, true, true},
        {"QX-BRD887", run::OperationCommand::ChipErase, "nbD\x07nbD\x0EnbD\x0F"s, true, true, true},
        {"PIC16F887", run::OperationCommand::ErasePGM, "nbd\x0E"s, true, false, false},
        {"PIC16F917", run::OperationCommand::EraseEE, "nbd\x0F"s, false, true, false},
        {"QX-BRD887", run::OperationCommand::EraseEE, "nbD\x0F"s, false, true, false},
    };
    for (const Case& c : cases) {
        const std::string at = c.device + " "s + c.sent;
        const Profile& sheet = test::calibrationSheetOf(c.device);
        test::FamilyBench bench(c.device, sheet);
        sim::Chip& chip = bench.chip();
        const std::vector<std::uint16_t> factory = test::calibrationWordsOf(chip, sheet);
        chip.program(0x0000, 0x0000);
        chip.program(0x2000, 0x0000);
        chip.setEeprom(0, 0x00);
        bench.main().Chk_12F_CalibData_Select.Value = forms::vbUnchecked;
        EXPECT_EQ(ui::dispatch(bench.app(), c.device, c.command), ui::DispatchOutcome::Done) << at;
        EXPECT_EQ(bench.sent(), c.sent) << at;
        EXPECT_EQ(chip.read(0x0000) == 0x3FFF, c.program) << at;
        EXPECT_EQ(chip.readEeprom(0) == 0xFF, c.eeprom) << at;
        EXPECT_EQ(chip.read(0x2000) == 0x3FFF, c.id) << at;
        EXPECT_EQ(test::calibrationWordsOf(chip, sheet), factory) << at;
    }
}

} // namespace
} // namespace corvex::families::midrange14
