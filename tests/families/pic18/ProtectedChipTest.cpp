// Code-protected chips of the modules whose erase takes several steps (the PIC18F14K50 group
// with its EEPROM erases before the chip erase, the PIC18F4585 and PIC18F2515 erased area by
// area): a protected chip refuses the data EEPROM erase, and the erase that takes the
// protection still goes out and decides. The extended window's chip erase and the programming
// run recover such a chip; the failed steps stay shown.
#include "ui/ops/OperationFrame.h"
#include "ui/windows/frmExtend_Program.h"

#include "support/OverwriteAnswer.h"
#include "support/Pic18Bench.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

using namespace corvex;

namespace {

using run::OperationCommand;

constexpr char kEepromRefused[] = "ＥＥＰＲＯＭデータメモリー消去..........失敗しました。 ";

struct ProtectedCase {
    const char* device;
    int erases;               // the erases the extended window's chip erase sends
    const char* erasedStatus; // the status line after it
    bool eepromRefused;       // the chip has a data EEPROM, whose erase it refuses
};

void PrintTo(const ProtectedCase& c, std::ostream* os) {
    *os << c.device;
}

const ProtectedCase kProtectedCases[] = {
    {"PIC18F14K50", 3, "チップ消去..........チップイレース（コードプロテクト解除）しました。 \r\n",
     true},
    {"PIC18F4585", 6, "終了しました。 \r\n", true},
    {"PIC18F2515", 5, "終了しました。 ", false},
};

// Something in program memory and the data EEPROM, then CP and CPD set: configuration bytes
// 0x300008 and 0x300009 = 0.
void protectWrittenChip(sim::Chip& chip) {
    chip.set(0x0002, 0x00);
    chip.setEeprom(3, 0x5A);
    chip.set(0x300008, 0x00);
    chip.set(0x300009, 0x00);
}

std::size_t countOf(const std::string& text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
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

// The extended window's chip erase sends every erase of its row; the chip is then unprotected
// and blank in program memory, and the refused EEPROM erase is shown below the end text.
TEST_P(Pic18ProtectedChip, TheExtendedWindowsChipEraseRecoversIt) {
    const ProtectedCase& c = GetParam();
    test::Pic18Bench bench(c.device);
    App& app = bench.app();
    protectWrittenChip(bench.chip());
    app.frmMain().Cmd_Extend_Program_Click();
    app.frmExtend_Program().Cmd_Chip_Erace.press();
    const std::string sent = bench.sent();
    EXPECT_EQ(countOf(sent, "Xbk") + countOf(sent, "Xbd"), static_cast<std::size_t>(c.erases));
    EXPECT_EQ(bench.status(), c.erasedStatus + std::string(c.eepromRefused ? kEepromRefused : ""));
    EXPECT_EQ(app.run.steps.PGM_Step_Result, "OK");
    if (c.eepromRefused) {
        EXPECT_EQ(app.run.steps.EE_Step_Result, "NG");
    }
    EXPECT_FALSE(bench.chip().codeProtected());
    EXPECT_FALSE(bench.chip().eepromProtected());
    EXPECT_EQ(bench.chip().read(0x0002), 0xFF);
    programsVerifiesAndReadsBack(bench);
}

// The programming run itself gets past the refused EEPROM erase: the erase that takes the
// protection decides, and the run programs the chip.
TEST_P(Pic18ProtectedChip, TheProgrammingRunRecoversIt) {
    const ProtectedCase& c = GetParam();
    test::Pic18Bench bench(c.device);
    protectWrittenChip(bench.chip());
    programsVerifiesAndReadsBack(bench);
    EXPECT_EQ(bench.app().run.counters.Pgm_Count, 1);
}

INSTANTIATE_TEST_SUITE_P(Modules, Pic18ProtectedChip, testing::ValuesIn(kProtectedCases));

// The erase that takes the protection decides the chip erase of the extended window: when the
// PIC18F4585's configuration erase or the PIC18F14K50's chip erase fails, the erases after it
// still go out, the end text is left out and the status line ends with that failure, the
// refused EEPROM erase below it.
TEST(Pic18ProtectedChipErase, AFailedProtectionEraseDecides) {
    const struct {
        const char* device;
        EraseCode DeviceValues::*key;
        std::size_t erases;
        const char* failure;
    } cases[] = {
        {"PIC18F4585", &DeviceValues::ERASE3C0005_04_CONFIG, 6,
         "CONFIG消去..........CONFIGイレース（コードプロテクト解除）に失敗しました。 \r\n"},
        {"PIC18F14K50", &DeviceValues::ERASE3C0005_04_CHIP, 3,
         "チップ消去..........チップイレース（コードプロテクト解除）に失敗しました。 \r\n"},
    };
    for (const auto& c : cases) {
        test::Pic18Bench bench(c.device);
        App& app = bench.app();
        protectWrittenChip(bench.chip());
        // Values that name no erase of the chip: the board answers "*".
        (app.device.values.*c.key)._2L = 0x77;
        app.frmMain().Cmd_Extend_Program_Click();
        app.frmExtend_Program().Cmd_Chip_Erace.press();
        const std::string sent = bench.sent();
        EXPECT_EQ(countOf(sent, "Xbk") + countOf(sent, "Xbd"), c.erases) << c.device;
        EXPECT_EQ(bench.status(), c.failure + std::string(kEepromRefused)) << c.device;
        EXPECT_TRUE(bench.chip().codeProtected()) << c.device;
    }
}

} // namespace
