#include "families/pic18/Erase.h"
#include "core/ops/StatusLine.h"
#include "families/pic18/Blank.h"
#include "families/pic18/Modules.h"

#include "run/MainCommandClosing.h"
#include "support/Occurrences.h"
#include "support/Pic18Bench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>

using namespace corvex;

namespace {

// A chip with something in every area and its code protection on.
void writeEverywhere(sim::Chip& chip) {
    chip.set(0x0000, 0x00);
    chip.set(0x0400, 0x00);
    chip.setEeprom(0, 0x00);
    chip.set(0x200000, 0x00);
    chip.set(0x300008, 0x00); // CONFIG5L: every block code-protected
}

struct Device {
    const char* name;
    const families::FamilyModule* module;
    const char* blockMarks; // one per block the device has
};

void PrintTo(const Device& device, std::ostream* os) {
    *os << device.name;
}

class Pic18Erase : public testing::TestWithParam<Device> {};

TEST_P(Pic18Erase, EachEraseLeavesItsAreaBlank) {
    const families::FamilyModule& module = *GetParam().module;
    {
        test::Pic18Bench bench(GetParam().name);
        writeEverywhere(bench.chip());
        module.Chip_Erase(bench.app());
        EXPECT_EQ(bench.app().run.steps.PGM_Step_Result, "OK");
        EXPECT_EQ(bench.status(),
                  "チップ消去..........チップイレース（コードプロテクト解除）しました。 ");
        module.Blank_All(bench.app());
        run::closeMainCommand(bench.app(), run::OperationCommand::Blank,
                              run::ControlsBack::BothWindows);
        EXPECT_EQ(bench.app().run.steps.Result_List, "OKOKOK");
    }
    if (module.Erase_EE) {
        test::Pic18Bench bench(GetParam().name);
        bench.chip().setEeprom(7, 0x00);
        module.Erase_EE(bench.app());
        EXPECT_EQ(bench.app().run.steps.EE_Step_Result, "OK");
        EXPECT_EQ(bench.status(), "ＥＥＰＲＯＭデータメモリー消去..........成功しました。 ");
        EXPECT_EQ(bench.chip().readEeprom(7), 0xFF);
    }
    {
        test::Pic18Bench bench(GetParam().name);
        const auto last =
            static_cast<std::uint32_t>(2 * bench.app().device.values.PGM_SIZE_WORD - 2);
        bench.chip().set(0x0000, 0x00); // boot block
        bench.chip().set(last, 0x00);   // the last block
        module.Erase_Block(bench.app());
        EXPECT_EQ(bench.app().run.steps.PGM_Step_Result, "OK");
        EXPECT_EQ(bench.app().run.steps.Result_List, GetParam().blockMarks);
        EXPECT_EQ(bench.status(), "ＦＬＡＳＨプログラムメモリ消去.........成功しました。 ");
        EXPECT_EQ(families::pic18::Blank_PGM(bench.app(), families::pic18::kPIC18F1320), "OK");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Devices, Pic18Erase,
    testing::Values(Device{"PIC18F1320", &families::pic18::kModulePIC18F1320, "OK OK OK "},
                    Device{"PIC18F2320", &families::pic18::kModulePIC18F2320, "OK OK OK OK OK "},
                    Device{"PIC18F2455", &families::pic18::kModulePIC18F2455, "OK OK OK OK "},
                    Device{"PIC18F2450", &families::pic18::kModulePIC18F2450, "OK OK OK "},
                    Device{"PIC18F2431", &families::pic18::kModulePIC18F2431, "OK OK OK OK OK "},
                    Device{"PIC18F2420", &families::pic18::kModulePIC18F2420, "OK OK OK "},

                    Device{"PIC18F2550", &families::pic18::kModulePIC18F2550, "OK OK OK OK OK "},
                    Device{"PIC18F8722", &families::pic18::kModulePIC18F8722,
                           "OK OK OK OK OK OK OK OK OK "}),
    [](const testing::TestParamInfo<Device>& info) { return std::string(info.param.name); });

// The mode letter and "X" "b" "d" with 5 ms after "d", the two values as one write each with
// 5 ms after it, and the board's "@".
TEST(PIC18_EraseTranscript, ChipErase) {
    test::Pic18Bench bench("PIC18F1320");
    EXPECT_EQ(families::pic18::Chip_Erase(bench.app(), families::pic18::kPIC18F1320), "OK");
    EXPECT_EQ(bench.transcript(), "> \"nXbd\" 00 00 00 04 00 80\n"
                                  "< \"@\"\n");
}

// The configuration erase: the erase row with its key's values; it says nothing when the board
// has erased, and names itself when the board refuses or does not answer.
TEST(PIC18_EraseTranscript, ConfigurationErase) {
    test::Pic18Bench bench("PIC18F4585");
    App& app = bench.app();
    Module1::msgCmt(app, "");
    EXPECT_EQ(families::pic18::Erase_CFG(app, families::pic18::kPIC18F4585), "OK");
    EXPECT_EQ(bench.transcript(), "> \"nXbd\" 00 00 00 04 82 82\n"
                                  "< \"@\"\n");
    EXPECT_EQ(bench.status(), " ");
    bench.board().inject(sim::Fault::wrongEndMark("Xbd", {'*'}));
    EXPECT_EQ(families::pic18::Erase_CFG(app, families::pic18::kPIC18F4585), "NG");
    EXPECT_EQ(bench.status(),
              "CONFIG消去..........CONFIGイレース（コードプロテクト解除）に失敗しました。 ");
    bench.board().inject(sim::Fault::silence("Xbd"));
    EXPECT_EQ(families::pic18::Erase_CFG(app, families::pic18::kPIC18F4585), "NG");
    EXPECT_EQ(bench.status(), "CONFIG消去..........CONFIGイレース（コードプロテクト解除）で通信エ"
                              "ラーが起きました。 ");
}

// The erase by areas: the EEPROM, the configuration, then the boot block and blocks 1 to 3,
// each by the erase row with its key's values, and last the chip for the ID locations, with
// no text of its own.
TEST(PIC18_EraseTranscript, EraseByAreas) {
    test::Pic18Bench bench("PIC18F4585");
    App& app = bench.app();
    Module1::msgCmt(app, "");
    EXPECT_EQ(families::pic18::eraseForProgramming(app, families::pic18::kPIC18F4585), "OK");
    EXPECT_EQ(app.run.steps.EE_Step_Result, "OK");
    std::string expected;
    for (const char* values :
         {"00 00 00 04 84 84", "00 00 00 04 82 82", "00 00 00 04 81 81", "05 01 01 04 80 80",
          "05 02 02 04 80 80", "05 04 04 04 80 80", "05 \"??\" 04 8F 8F"})
        expected += "> \"nXbd\" " + std::string(values) + "\n< \"@\"\n";
    EXPECT_EQ(bench.transcript(), expected);
    EXPECT_EQ(bench.status(), "ＦＬＡＳＨプログラムメモリ消去.........成功しました。 ");
}

// The programming run's erase is decided by the erases that take the protection and the
// program memory: a refused EEPROM erase decides nothing, a refused
// configuration, block or chip erase fails it. Every erase goes out whatever the others
// answer.
TEST(PIC18_EraseFailures, WhatDecidesTheProgrammingRunsErase) {
    struct Case {
        const char* device;
        const families::pic18::Profile* sheet;
        const char* letters; // of the erase the board refuses
        std::size_t passing; // the erases of those letters before it
        const char* result;
        std::size_t erases; // all the erases that go out
    };
    using namespace families::pic18;
    const Case cases[] = {
        {"PIC18F4585", &kPIC18F4585, "Xbd", 0, "OK", 7},   // the EEPROM
        {"PIC18F4585", &kPIC18F4585, "Xbd", 1, "NG", 7},   // the configuration
        {"PIC18F4585", &kPIC18F4585, "Xbd", 3, "NG", 7},   // block 1
        {"PIC18F4585", &kPIC18F4585, "Xbd", 6, "NG", 7},   // the chip
        {"PIC18F2515", &kPIC18F2515, "Xbd", 0, "NG", 6},   // the configuration
        {"PIC18F2515", &kPIC18F2515, "Xbd", 5, "NG", 6},   // the chip
        {"PIC18F14K50", &kPIC18F14K50, "Xbk", 0, "OK", 3}, // the first EEPROM erase
        {"PIC18F14K50", &kPIC18F14K50, "Xbk", 1, "OK", 3}, // the second
        {"PIC18F14K50", &kPIC18F14K50, "Xbd", 0, "NG", 3}, // the chip
    };
    for (const Case& c : cases) {
        const std::string name =
            std::string(c.device) + " " + c.letters + " " + std::to_string(c.passing);
        test::Pic18Bench bench(c.device);
        bench.board().inject(sim::Fault::wrongEndMark(c.letters, {'*'}).after(c.passing));
        EXPECT_EQ(eraseForProgramming(bench.app(), *c.sheet), c.result) << name;
        const std::string sent = bench.sent();
        EXPECT_EQ(test::occurrences(sent, "nXb"), c.erases) << name;
    }
}

// The engine sends the rows of the sheet it is given: a sheet whose EEPROM erase takes the
// letter "k" sends it.
constexpr families::pic18::Profile kEraseByK = [] {
    families::pic18::Profile sheet = families::pic18::kPIC18F1320;
    sheet.exchanges.eepromErase.letters = "Xbk";
    return sheet;
}();

TEST(PIC18_EraseTranscript, TheSheetGivesTheRow) {
    test::Pic18Bench bench("PIC18F1320");
    families::pic18::Erase_EE(bench.app(), kEraseByK);
    EXPECT_EQ(bench.sent().substr(0, 4), "nXbk");
}

TEST(PIC18_EraseFailures, ABlockThatFailsOrDoesNotAnswer) {
    {
        test::Pic18Bench bench("PIC18F1320");
        bench.board().inject(sim::Fault::wrongEndMark("Xbd", {'*'}));
        EXPECT_EQ(families::pic18::Erase_Block(bench.app(), families::pic18::kPIC18F1320), "NG");
        EXPECT_EQ(bench.app().run.steps.Result_List, "NG OK OK ");
        EXPECT_EQ(bench.status(),
                  "ＦＬＡＳＨプログラムメモリ消去.........失敗しました。 [ NG OK OK ]");
    }
    {
        test::Pic18Bench bench("PIC18F1320");
        bench.chip().set(0x0FFE, 0x00);
        bench.board().inject(sim::Fault::silence("Xbd"));
        EXPECT_EQ(families::pic18::Erase_Block(bench.app(), families::pic18::kPIC18F1320), "ER");
        EXPECT_EQ(bench.status(),
                  "ＦＬＡＳＨプログラムメモリ消去..........通信エラーが起きました。 ");
        EXPECT_EQ(bench.chip().read(0x0FFE), 0x00); // the blocks after it are left alone
    }
    {
        test::Pic18Bench bench("PIC18F2320");
        bench.board().inject(sim::Fault::silence("Xbd"));
        EXPECT_EQ(families::pic18::Chip_Erase(bench.app(), families::pic18::kPIC18F2320), "NG");
        EXPECT_EQ(bench.status(),
                  "チップ消去.........."
                  "チップイレース（コードプロテクト解除）で通信エラーが起きました。 ");
    }
}

// Erase values of a device chosen before are never sent for the device chosen now: an erase
// whose key its section lacks is refused unsent.
TEST(PIC18_EraseFailures, AnEraseWithoutItsKeyIsRefusedUnsent) {
    test::Pic18Bench bench("PIC18F2550");
    App& app = bench.app();
    const auto& list = app.device.Device_List;
    app.frmMain().Combo_device.ListIndex =
        static_cast<int>(std::find(list.begin(), list.end(), "PIC18F2450") - list.begin());
    ASSERT_EQ(app.device.Device_Name, "PIC18F2450");
    bench.clearTranscript();
    EXPECT_EQ(families::pic18::Erase_EE(app, families::pic18::kPIC18F2550), "NG");
    EXPECT_EQ(bench.sent(), "");
    EXPECT_EQ(bench.status(), "ＥＥＰＲＯＭデータメモリー消去..........失敗しました。　　デバイス"
                              "情報設定ファイル 'device6.ini'にERASE3C0005-04_EEPROMの設定があり"
                              "ません。 ");
    EXPECT_EQ(app.frmMain().LabelCmt.ForeColor(), forms::vbRed);
    // The PIC18F2450's chip erase has its key and goes out.
    EXPECT_EQ(families::pic18::Chip_Erase(app, families::pic18::kPIC18F2450), "OK");
    EXPECT_EQ(bench.sent().substr(0, 4), "nXbd");
}

} // namespace
