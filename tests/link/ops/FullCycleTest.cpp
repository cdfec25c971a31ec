// The whole life of a flash chip through the board-resident procedures, for one device of each
// erasable key whose chip erase the board carries out: a written chip is erased, blank-checked,
// programmed, verified and read back.

#include "link/ops/BlankChecks.h"
#include "link/ops/Erase.h"
#include "link/ops/MemoryRead.h"
#include "link/ops/MemoryVerify.h"
#include "link/ops/ProgramWrite.h"
#include "link/ops/SmallAreaWrites.h"

#include "support/ChipBench.h"

#include <gtest/gtest.h>

using namespace corvex;
using test::ChipBench;

namespace {

// Runs each listed flash device through the whole life of a chip on the emulated board: an earlier
// program is written and shown not blank, the chip is erased and blank-checked in program, EEPROM
// and configuration, new data is written and verified, then read back into cleared buffers and
// compared byte by byte. One-time-programmable devices run the same path without the erase and
// EEPROM. fillProgram and fillEeprom lay data out as each core expects: two big-endian bytes per
// word on 14-bit cores, swapped byte pairs on PIC18, and EEPROM in odd bytes except on PIC18.
const char* const kFlashDevices[] = {
    "PIC12F629", "PIC16C84", "PIC16F818", "PIC16F87", "PIC16F873A", "QX-BRD877", "PIC18F452",
};

// A pattern in every program cell the program writes, the calibration word left as the chip has
// it; returns the buffer bytes that must come back.
std::vector<std::uint8_t> fillProgram(App& app, sim::Chip& chip, std::uint16_t seed) {
    const bool pic18 = chip.core() == sim::Core::Pic18;
    const std::size_t cells = chip.programCells();
    const bool calibrated = !pic18 && !app.device.values.CALIB.empty();
    auto& pgm = app.buffers.PGM_Buffer;
    for (std::size_t a = 0; a < cells; ++a) {
        // Each cell gets a * 0x2B7 + seed masked to the cell width: with seed 0x15, cell 1 gets
        // 0x2CC before masking.
        auto value = static_cast<std::uint16_t>((a * 0x2B7u + seed) & chip.cellMask());
        // The calibration word is copied from the chip, so writing and reading back leave it
        // unchanged.
        if (calibrated && a == cells - 1)
            value = chip.read(static_cast<std::uint32_t>(a));
        if (pic18) {
            // PIC18 cells are bytes; a ^ 1 swaps each byte pair, so cell 0 goes to buffer byte 1.
            pgm[a ^ 1u] = static_cast<std::uint8_t>(value);
        } else {
            pgm[2 * a] = static_cast<std::uint8_t>(value >> 8);
            pgm[2 * a + 1] = static_cast<std::uint8_t>(value);
        }
    }
    // Returns only the bytes the cells cover: one per cell on PIC18, two otherwise.
    return {pgm.begin(), pgm.begin() + static_cast<std::ptrdiff_t>(pic18 ? cells : 2 * cells)};
}

void fillEeprom(App& app, bool pic18, std::uint8_t seed) {
    auto& ee = app.buffers.EE_Buffer;
    for (std::size_t k = 0; k < static_cast<std::size_t>(app.device.values.EEPROM_BYTE); ++k)
        ee[pic18 ? k : 2 * k + 1] = static_cast<std::uint8_t>(k * 7 + seed);
}

// The step's result, "--" where it returns none.
template <typename Procedure> std::string step(Procedure procedure, App& app) {
    // value_or turns a missing result into "--", so steps that return nothing still compare as
    // strings.
    return link::StepResult(procedure(app)).value_or("--");
}

class FullCycle : public testing::TestWithParam<const char*> {};

} // namespace

TEST_P(FullCycle, EraseBlankCheckProgramVerifyRead) {
    ChipBench bench(GetParam());
    App& app = bench.app();
    sim::Chip& chip = bench.chip();
    const bool pic18 = chip.core() == sim::Core::Pic18;
    const bool eeprom = app.device.values.EEPROM_BYTE > 0;

    // A chip that holds an earlier program.
    fillProgram(app, chip, 0x15);
    fillEeprom(app, pic18, 3);
    ASSERT_EQ(step(Mod_MCU::Write_PGM, app), "OK") << bench.status();
    if (eeprom) {
        ASSERT_EQ(step(Mod_MCU::Write_EE, app), "OK") << bench.status();
    }
    // The earlier program makes this blank check fail, which shows the later OK comes from the
    // erase.
    ASSERT_EQ(step(Mod_MCU::Blank_PGM, app), "NG");

    ASSERT_EQ(step(Mod_MCU::Chip_Erase, app), "OK") << bench.status();
    EXPECT_EQ(step(Mod_MCU::Blank_PGM, app), "OK") << bench.status();
    // Devices without EEPROM get no result from Blank_EE.
    EXPECT_EQ(step(Mod_MCU::Blank_EE, app), eeprom ? "OK" : "--") << bench.status();
    const link::ConfigCheck configuration = Mod_MCU::Blank_CFG(app);
    EXPECT_EQ(configuration.result, "OK") << bench.status();
    EXPECT_EQ(configuration.protection, pic18 ? "" : "--"); // PIC18: judged by the verify

    const auto written = fillProgram(app, chip, 0x2A);
    fillEeprom(app, pic18, 11);
    // Copied before the writes so the readback is compared with what was sent.
    const std::vector<std::uint8_t> eepromWritten(app.buffers.EE_Buffer.begin(),
                                                  app.buffers.EE_Buffer.end());
    ASSERT_EQ(step(Mod_MCU::Write_PGM, app), "OK") << bench.status();
    if (eeprom) {
        ASSERT_EQ(step(Mod_MCU::Write_EE, app), "OK") << bench.status();
    }
    EXPECT_EQ(step(Mod_MCU::Verify_PGM, app), "OK") << bench.status();
    if (eeprom) {
        EXPECT_EQ(step(Mod_MCU::Verify_EE, app), "OK") << bench.status();
    }

    // Zeroing both buffers makes the readback prove the data came from the chip.
    std::fill(app.buffers.PGM_Buffer.begin(), app.buffers.PGM_Buffer.end(), 0);
    std::fill(app.buffers.EE_Buffer.begin(), app.buffers.EE_Buffer.end(), 0);
    ASSERT_EQ(step(Mod_MCU::Read_PGM, app), "OK") << bench.status();
    for (std::size_t i = 0; i < written.size(); ++i)
        ASSERT_EQ(app.buffers.PGM_Buffer[i], written[i]) << "program byte " << i;
    if (eeprom) {
        ASSERT_EQ(step(Mod_MCU::Read_EE, app), "OK") << bench.status();
        const auto locations = static_cast<std::size_t>(app.device.values.EEPROM_BYTE);
        for (std::size_t k = 0; k < locations; ++k) {
            // Compares only the bytes fillEeprom wrote, at the same layout.
            const std::size_t at = pic18 ? k : 2 * k + 1;
            ASSERT_EQ(app.buffers.EE_Buffer[at], eepromWritten[at]) << "EEPROM location " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, FullCycle, testing::ValuesIn(kFlashDevices),
                         [](const auto& info) { return test::testNameOf(info.param); });

// One-time-programmable parts: a new chip is blank, then programmed, verified and read back.
class OneTimeCycle : public testing::TestWithParam<const char*> {};

TEST_P(OneTimeCycle, BlankCheckProgramVerifyRead) {
    ChipBench bench(GetParam());
    App& app = bench.app();
    sim::Chip& chip = bench.chip();
    // A new one-time chip is blank before any write, so no erase is needed.
    EXPECT_EQ(step(Mod_MCU::Blank_PGM, app), "OK") << bench.status();
    EXPECT_EQ(Mod_MCU::Blank_CFG(app).result, "OK") << bench.status();

    const auto written = fillProgram(app, chip, 0x2A);
    ASSERT_EQ(step(Mod_MCU::Write_PGM, app), "OK") << bench.status();
    EXPECT_EQ(step(Mod_MCU::Verify_PGM, app), "OK") << bench.status();
    std::fill(app.buffers.PGM_Buffer.begin(), app.buffers.PGM_Buffer.end(), 0);
    ASSERT_EQ(step(Mod_MCU::Read_PGM, app), "OK") << bench.status();
    for (std::size_t i = 0; i < written.size(); ++i)
        ASSERT_EQ(app.buffers.PGM_Buffer[i], written[i]) << "program byte " << i;
}

INSTANTIATE_TEST_SUITE_P(Devices, OneTimeCycle,
                         testing::Values("PIC12C508", "PIC16C54", "PIC16C55", "PIC12C672",
                                         "PIC16C62A", "PIC16C715"),
                         [](const auto& info) { return test::testNameOf(info.param); });
