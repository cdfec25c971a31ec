// Code-protected chips with programmed ID locations, of the modules whose erase takes several
// steps (the PIC18F14K50 group with its EEPROM erases before the chip erase, the PIC18F4585
// and PIC18F2515 erased area by area, then as a chip for the ID locations, which no area
// erase takes). A protected chip takes the erase of its data EEPROM (a PIC18 bulk erase clears
// the protection of what it erases); a chip that refuses it all the same is met with an
// injected refusal. The erases that take the protection go out and decide whatever the EEPROM
// erase answered; the extended window's chip erase and the programming run recover such a
// chip. A refused EEPROM erase is not shown where the chip erase after it took the data
// EEPROM.
#include "ui/ops/OperationFrame.h"
#include "ui/windows/frmExtend_Program.h"

#include "support/Occurrences.h"
#include "support/OverwriteAnswer.h"
#include "support/Pic18Bench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace corvex;

namespace {

using run::OperationCommand;

constexpr char kEepromRefused[] = "ＥＥＰＲＯＭデータメモリー消去..........失敗しました。 ";

struct ProtectedCase {
    const char* device;
    int erases;               // the erases the extended window's chip erase sends
    const char* lastErase;    // the last of them, the chip erase, with the board's answer
    const char* erasedStatus; // the status line after it
    // The refusal of the chip's data EEPROM erase: of both EEPROM erases of the 14K50 group's
    // chip erase cell (a refusal that lasts), of the first erase of an erase by areas, the
    // EEPROM's (a one-shot refusal); none for a chip without data EEPROM.
    std::optional<sim::Fault> eepromRefusal;
};

void PrintTo(const ProtectedCase& c, std::ostream* os) {
    *os << c.device;
}

const ProtectedCase kPic18F14K50{
    "PIC18F14K50", 3, "> \"nXbd\" 05 0F 0F 04 8F 8F\n< \"@\"\n",
    "チップ消去..........チップイレース（コードプロテクト解除）しました。 ",
    sim::Fault::refuse("Xbk", true)};
const ProtectedCase kPic18F4585{"PIC18F4585", 7, "> \"nXbd\" 05 \"??\" 04 8F 8F\n< \"@\"\n",
                                "終了しました。 ", sim::Fault::refuse("Xbd")};
const ProtectedCase kPic18F2515{"PIC18F2515", 6, "> \"nXbd\" 05 \"??\" 04 8F 8F\n< \"@\"\n",
                                "終了しました。 ", std::nullopt};
const ProtectedCase kProtectedCases[] = {kPic18F14K50, kPic18F4585, kPic18F2515};

// Something in program memory, the data EEPROM and the ID locations, then CP and CPD set:
// configuration bytes 0x300008 and 0x300009 = 0.
void protectWrittenChip(sim::Chip& chip) {
    chip.set(0x0002, 0x00);
    chip.setEeprom(3, 0x5A);
    chip.set(0x200000, 0x01);
    chip.set(0x300008, 0x00);
    chip.set(0x300009, 0x00);
}

// The chip programs, verifies and reads back the image.
void programsVerifiesAndReadsBack(test::Pic18Bench& bench) {
    App& app = bench.app();
    test::fillPic18Image(app);
    test::answerOverwrite(bench.host(), true);
    ui::runMainCommand(app, OperationCommand::Program);
    EXPECT_EQ(app.run.counters.Pass_Count, 1);
    EXPECT_TRUE(bench.status().starts_with("プログラミング成功。")) << bench.status();
    ui::runMainCommand(app, OperationCommand::Verify);
    EXPECT_EQ(app.run.steps.Result_List, "OKOKOK");
    EXPECT_EQ(bench.status(), "ベリファイは正常終了しました。 ");
    const auto image = app.buffers.PGM_Buffer;
    std::fill_n(app.buffers.PGM_Buffer.begin(), 0x2000, 0);
    std::fill_n(app.buffers.EE_Buffer.begin(), 0x100, 0);
    ui::runMainCommand(app, OperationCommand::Read);
    EXPECT_TRUE(std::equal(image.begin(), image.begin() + 0x2000, app.buffers.PGM_Buffer.begin()));
    EXPECT_EQ(app.buffers.EE_Buffer[5], app.device.values.EEPROM_BYTE != 0 ? 0x12 : 0x00);
    EXPECT_EQ(app.frmMain().Text_ID.Text(), "12345678");
}

class Pic18ProtectedChip : public testing::TestWithParam<ProtectedCase> {};

// The extended window's chip erase sends every erase of its row, the chip erase last; the chip
// is then unprotected and blank, the ID locations included, as the blank check finds. A
// protected data EEPROM takes its erase; a refused one is not shown, the chip erase after it
// having taken the data EEPROM.
TEST_P(Pic18ProtectedChip, TheExtendedWindowsChipEraseRecoversIt) {
    const ProtectedCase& c = GetParam();
    for (const bool refused : {false, true}) {
        const std::optional<sim::Fault>& refusal = c.eepromRefusal;
        if (refused && !refusal)
            continue;
        SCOPED_TRACE(refused ? "EEPROM erase refused" : "EEPROM erase taken");
        test::Pic18Bench bench(c.device);
        App& app = bench.app();
        protectWrittenChip(bench.chip());
        if (refused)
            bench.board().inject(*refusal);
        app.frmMain().Cmd_Extend_Program_Click();
        app.frmExtend_Program().Cmd_Chip_Erace.press();
        const std::string sent = bench.sent();
        EXPECT_EQ(test::occurrences(sent, "Xbk") + test::occurrences(sent, "Xbd"),
                  static_cast<std::size_t>(c.erases));
        EXPECT_TRUE(bench.transcript().ends_with(c.lastErase)) << bench.transcript();
        EXPECT_EQ(bench.status(), c.erasedStatus);
        EXPECT_EQ(app.run.steps.PGM_Step_Result, "OK");
        if (refusal) {
            EXPECT_EQ(app.run.steps.EE_Step_Result, refused ? "NG" : "OK");
        }
        EXPECT_FALSE(bench.chip().codeProtected());
        EXPECT_FALSE(bench.chip().eepromProtected());
        if (refusal) {
            EXPECT_EQ(bench.chip().readEeprom(3), 0xFF);
        }
        EXPECT_EQ(bench.chip().read(0x0002), 0xFF);
        ui::runMainCommand(app, OperationCommand::Blank);
        EXPECT_EQ(app.run.steps.Result_List, "OKOKOK");
        EXPECT_EQ(bench.status(), "デバイスは消去されています。\r\n ");
        programsVerifiesAndReadsBack(bench);
    }
}

// The programming run itself gets past a refused EEPROM erase: the erase that takes the
// protection decides, and the run programs the chip.
TEST_P(Pic18ProtectedChip, TheProgrammingRunRecoversIt) {
    const ProtectedCase& c = GetParam();
    test::Pic18Bench bench(c.device);
    protectWrittenChip(bench.chip());
    if (c.eepromRefusal)
        bench.board().inject(*c.eepromRefusal);
    programsVerifiesAndReadsBack(bench);
    EXPECT_EQ(bench.app().run.counters.Pgm_Count, 1);
}

INSTANTIATE_TEST_SUITE_P(Modules, Pic18ProtectedChip, testing::ValuesIn(kProtectedCases));

// The erases that take the protection decide the chip erase of the extended window: when the
// PIC18F4585's configuration and chip erases or the PIC18F14K50's chip erase fail, the erases
// after them still go out, the end text is left out and the status line ends with the first
// failure, a refused EEPROM erase and the other failure below it.
TEST(Pic18ProtectedChipErase, AFailedProtectionEraseDecides) {
    constexpr char kChipRefused[] =
        "チップ消去..........チップイレース（コードプロテクト解除）に失敗しました。 ";
    const struct {
        const ProtectedCase& chip;
        std::vector<EraseCode DeviceValues::*> keys;
        std::string status;
    } cases[] = {
        {kPic18F4585,
         {&DeviceValues::ERASE3C0005_04_CONFIG, &DeviceValues::ERASE3C0005_04_CHIP},
         "CONFIG消去..........CONFIGイレース（コードプロテクト解除）に失敗しました。 \r\n" +
             std::string(kEepromRefused) + "\r\n" + kChipRefused},
        {kPic18F14K50,
         {&DeviceValues::ERASE3C0005_04_CHIP},
         kChipRefused + std::string("\r\n") + kEepromRefused},
    };
    for (const auto& c : cases) {
        const char* device = c.chip.device;
        test::Pic18Bench bench(device);
        App& app = bench.app();
        protectWrittenChip(bench.chip());
        bench.board().inject(*c.chip.eepromRefusal);
        // Values that name no erase of the chip: the board answers "*".
        for (EraseCode DeviceValues::*key : c.keys)
            (app.device.values.*key)._2L = 0x77;
        app.frmMain().Cmd_Extend_Program_Click();
        app.frmExtend_Program().Cmd_Chip_Erace.press();
        const std::string sent = bench.sent();
        EXPECT_EQ(test::occurrences(sent, "Xbk") + test::occurrences(sent, "Xbd"),
                  static_cast<std::size_t>(c.chip.erases))
            << device;
        EXPECT_EQ(bench.status(), c.status) << device;
        EXPECT_TRUE(bench.chip().codeProtected()) << device;
    }
}

} // namespace
