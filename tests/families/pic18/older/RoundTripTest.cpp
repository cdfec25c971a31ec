// Each older PIC18 module's whole programming run through the main window's commands against a
// chip of the emulator of its own: a full-size image (program memory, data EEPROM, ID and
// configuration) is programmed into a blank chip, verified, read back into cleared buffers and
// found equal, and after the extended window's chip erase the chip blank-checks as erased.
#include "ui/ops/OperationFrame.h"
#include "ui/windows/frmExtend_Program.h"

#include "support/Pic18Bench.h"

#include <gtest/gtest.h>

#include <random>

using namespace corvex;

namespace {

using run::OperationCommand;

struct Sheet {
    const char* device;
    std::size_t programBytes;
    std::size_t eepromBytes;
};

// Random program and EEPROM bytes over the whole device, an ID, and configuration words that
// protect nothing (word 1 HS oscillator, word 2 PWRT on, word 4 LVP off).
void fillWholeImage(App& app, const Sheet& sheet) {
    std::mt19937 random(static_cast<unsigned>(sheet.programBytes));
    auto& buffers = app.buffers;
    for (std::size_t i = 0; i < sheet.programBytes; ++i)
        buffers.PGM_Buffer[i] = static_cast<std::uint8_t>(random());
    for (std::size_t i = 0; i < sheet.eepromBytes; ++i)
        buffers.EE_Buffer[i] = static_cast<std::uint8_t>(random());
    for (std::size_t k = 0; k < 8; ++k)
        buffers.ID_Buffer[k] = static_cast<std::uint8_t>(0x12 + 0x22 * k);
    auto& config = app.device.values.config;
    config.CFG_Value[1] = 0x2200;
    config.CFG_Value[2] = 0x0F0E;
    config.CFG_Value[4] = 0x0081;
}

class Pic18OlderRoundTrip : public testing::TestWithParam<Sheet> {};

TEST_P(Pic18OlderRoundTrip, ProgramVerifyReadBackAndErase) {
    const Sheet& sheet = GetParam();
    test::Pic18Bench bench(sheet.device);
    App& app = bench.app();
    ASSERT_EQ(static_cast<std::size_t>(app.device.values.PGM_SIZE_WORD) * 2, sheet.programBytes);
    ASSERT_EQ(static_cast<std::size_t>(app.device.values.EEPROM_BYTE), sheet.eepromBytes);
    fillWholeImage(app, sheet);
    ui::runMainCommand(app, OperationCommand::Program);
    EXPECT_TRUE(bench.status().starts_with("プログラミング成功。　　")) << bench.status();
    EXPECT_TRUE(bench.host().boxes.empty());
    EXPECT_TRUE(bench.host().shownModal.empty());
    EXPECT_NE(bench.sent().find("Xwem"), std::string::npos);
    EXPECT_EQ(bench.chip().read(0x300000 + 2), 0x0E);
    EXPECT_EQ(bench.chip().readEeprom(sheet.eepromBytes - 1),
              app.buffers.EE_Buffer[sheet.eepromBytes - 1]);

    ui::runMainCommand(app, OperationCommand::Verify);
    EXPECT_EQ(bench.status(), "ベリファイは正常終了しました。 ");

    const auto program = app.buffers.PGM_Buffer;
    const auto eeprom = app.buffers.EE_Buffer;
    const auto id = app.buffers.ID_Buffer;
    std::fill(app.buffers.PGM_Buffer.begin(), app.buffers.PGM_Buffer.end(), 0);
    app.buffers.EE_Buffer.fill(0);
    app.buffers.ID_Buffer.fill(0);
    app.device.values.config.CFG_Value[2] = 0;
    ui::runMainCommand(app, OperationCommand::Read);
    EXPECT_EQ(bench.status(),
              sheet.device == std::string("PIC18F8720")
                  ? "リード..........リード終了。　 FLASH-Program Data-EEPROM Config-bit "
                    "にコードが書き込まれています。"
                  : "リード..........リード終了。　デバイスにコードが書き込まれています。 ");
    EXPECT_TRUE(std::equal(program.begin(), program.begin() + sheet.programBytes,
                           app.buffers.PGM_Buffer.begin()));
    EXPECT_TRUE(std::equal(eeprom.begin(), eeprom.begin() + sheet.eepromBytes,
                           app.buffers.EE_Buffer.begin()));
    EXPECT_EQ(app.buffers.ID_Buffer, id);
    EXPECT_EQ(app.device.values.config.CFG_Value[2], 0x0F0E);

    app.frmMain().Cmd_Extend_Program_Click();
    app.frmExtend_Program().Cmd_Chip_Erace.press();
    EXPECT_EQ(bench.status(), std::string(sheet.device == std::string("PIC18F8720")
                                              ? "チップ消去..........チップイレース（コードプロテク"
                                                "ト解除）しました。 "
                                              : "チップ消去..........チップイレース（コードプロテク"
                                                "ト解除）に成功しました。 "));
    ui::runMainCommand(app, OperationCommand::Blank);
    EXPECT_EQ(app.run.steps.Result_List, "OKOKOK");
    EXPECT_EQ(bench.status(), "デバイスは消去されています。\r\n ");
}

INSTANTIATE_TEST_SUITE_P(Sheets, Pic18OlderRoundTrip,
                         testing::Values(Sheet{"PIC18F452", 0x8000, 256},
                                         Sheet{"PIC18F252", 0x8000, 256},
                                         Sheet{"PIC18F8720", 0x20000, 1024}),
                         [](const auto& info) { return std::string(info.param.device); });

} // namespace
