// The board's blank checks and erases on the chip in its socket: the AND each blank check
// answers, the parity memory's check bits, what each erase code takes and keeps.
#include "PcSide.h"

#include <gtest/gtest.h>

namespace corvex::sim::test {
namespace {

class BlankAndEraseCommandsTest : public ::testing::Test {
protected:
    void use(const char* chip) {
        board.insert(*findChipModel(chip));
        board.transcript().clear();
    }
    Bytes command(const char* letters, std::initializer_list<std::uint8_t> parameters,
                  std::size_t reply) {
        pc.letters(letters);
        for (std::uint8_t b : parameters)
            pc.byte(b);
        return pc.await(reply, 1s);
    }

    Board board;
    PcSide pc{board};
};

TEST_F(BlankAndEraseCommandsTest, ProgramAndCoversTheFirstCountWordsOfTheWalk) {
    use("PIC16F628A");
    board.chip().program(0x0010, 0x1234);
    EXPECT_EQ(command("Nbs", {0x00, 0x10}, 3), (Bytes{0x3F, 0xFF, '@'}));
    EXPECT_EQ(command("Nbs", {0x00, 0x11}, 3), (Bytes{0x12, 0x34, '@'}));
}

TEST_F(BlankAndEraseCommandsTest, TwelveBitWalkBeginsAtTheConfigurationWord) {
    use("PIC16C54");
    board.chip().program(0x0FFF, 0x0FFC);
    // Configuration word low byte first, then the AND of program and ID words.
    EXPECT_EQ(command("Nbps", {0x02, 0x05}, 5), (Bytes{0xFC, 0x0F, 0x0F, 0xFF, '@'}));
    use("PIC10F200");
    const std::uint16_t calibration = board.chip().read(0x00FF);
    EXPECT_EQ(command("Nbs", {0x01, 0x00}, 3), (Bytes{0x0F, 0xFF, '@'}));
    EXPECT_EQ(command("Nbs", {0x01, 0x01}, 3),
              (Bytes{static_cast<std::uint8_t>(calibration >> 8),
                     static_cast<std::uint8_t>(calibration), '@'}));
}

// Parity memory holds 16-bit words: erased all ones, programmed with the check bits the
// programmer sends, and every read gives them back with the word.
TEST_F(BlankAndEraseCommandsTest, ParityMemoryWordsCarryTheirCheckBits) {
    use("PIC16C715");
    EXPECT_EQ(board.chip().cellMask(), 0xFFFF);
    EXPECT_EQ(command("NbS", {0x08, 0x00}, 3), (Bytes{0xFF, 0xFF, '@'}));
    EXPECT_EQ(command("NrSp", {0x00, 0x01}, 3), (Bytes{0xFF, 0xFF, '@'}));
    board.chip().program(0x0000, 0x4003);
    board.chip().program(0x2000, 0x8000);
    EXPECT_EQ(command("NbS", {0x00, 0x01}, 3), (Bytes{0x40, 0x03, '@'}));
    EXPECT_EQ(command("NrSp", {0x00, 0x01}, 3), (Bytes{0x40, 0x03, '@'}));
    EXPECT_EQ(command("NrSc", {0x00, 0x01}, 3), (Bytes{0x80, 0x00, '@'}));
}

TEST_F(BlankAndEraseCommandsTest, Pic18AndOfHighAndLowBytes) {
    use("PIC18F452");
    board.chip().program(0x0003, 0x7F);
    EXPECT_EQ(command("NXbs", {0x00, 0x00, 0x01, 0x00, 0x40, 0x00}, 3), (Bytes{0x7F, 0xFF, '@'}));
}

// A code that takes the configuration takes the data protection with it, and a protected data
// EEPROM with its protection; an unprotected one stays.
TEST_F(BlankAndEraseCommandsTest, EraseCodesTakeWhatTheyNameAndKeepTheRest) {
    struct Case {
        const char* chip;
        std::uint8_t code;
        bool program, eeprom, id; // erased
        bool dataProtected = false;
    };
    const Case cases[] = {
        {"PIC16F628A", 7, true, true, true},
        {"PIC16F628A", 8, true, false, false},
        {"PIC16F628A", 9, false, true, false},
        {"PIC16F84A", 4, true, true, true},
        {"PIC16F84A", 5, true, false, false},
        {"PIC16F877A", 12, false, true, false},
        {"PIC16F877A", 11, true, false, false},
        {"PIC16F74", 8, true, false, true}, // the bulk erase of a part without EEPROM
        // Program memory erased from the configuration space, ID and configuration with it.
        {"PIC12F675", 8, true, false, true},
        {"PIC12F675", 8, true, true, true, true},
        {"PIC16F676", 8, true, true, true, true},
        {"PIC16F818", 11, true, false, true},
        {"PIC16F818", 11, true, true, true, true},
        {"PIC16F88", 11, true, false, true},
        {"PIC16F88", 11, true, true, true, true},
    };
    for (const Case& c : cases) {
        use(c.chip);
        Chip& chip = board.chip();
        const std::string at = std::string(c.chip) + " " + std::to_string(c.code) +
                               (c.dataProtected ? " protected" : "");
        chip.program(0x0000, 0x0000);
        chip.program(chip.idAddress(), 0x0000);
        if (chip.eepromSize() > 0)
            chip.setEeprom(0, 0x5A);
        if (c.dataProtected) {
            const Protection& p = chip.model().protection;
            chip.set(p.eepromAddress,
                     static_cast<std::uint16_t>(chip.raw(p.eepromAddress) & ~p.eepromMask));
            ASSERT_TRUE(chip.eepromProtected()) << at;
        }
        EXPECT_EQ(command("Nbd", {c.code}, 1), Bytes{'@'}) << at;
        EXPECT_EQ(chip.read(0x0000) == 0x3FFF, c.program) << at;
        if (chip.eepromSize() > 0) {
            EXPECT_EQ(chip.readEeprom(0), c.eeprom ? 0xFF : 0x5A) << at;
        }
        EXPECT_EQ(chip.read(chip.idAddress()) == 0x3FFF, c.id) << at;
        if (c.id) {
            EXPECT_FALSE(chip.eepromProtected()) << at;
        }
    }
}

// The parts with erasable calibration words: 14 takes program memory, ID and configuration
// (protection with them) and keeps the calibration words, 15 the EEPROM, 19 and 20 what 14
// takes and the first or both calibration words. The data EEPROM, protected here, goes with its
// protection. An erased calibration word takes programming again; a kept one takes only what it
// holds.
TEST_F(BlankAndEraseCommandsTest, CalibrationCodesKeepOrEraseTheCalibrationWords) {
    struct Case {
        const char* chip;
        std::uint8_t code;
        std::uint16_t first, second; // the calibration words after the erase
    };
    const Case cases[] = {
        {"PIC16F684", 14, 0x2152, 0x3FFF}, {"PIC16F684", 19, 0x3FFF, 0x3FFF},
        {"PIC12F635", 14, 0x2152, 0x3FDD}, {"PIC12F635", 19, 0x3FFF, 0x3FDD},
        {"PIC12F635", 20, 0x3FFF, 0x3FFF}, {"PIC12F609", 14, 0x3F7F, 0x3FFF},
        {"PIC12F609", 19, 0x3FFF, 0x3FFF},
    };
    for (const Case& c : cases) {
        use(c.chip);
        Chip& chip = board.chip();
        const std::string at = std::string(c.chip) + " " + std::to_string(c.code);
        chip.program(0x0000, 0x0000);
        chip.program(0x2000, 0x0000);
        chip.program(0x2007, 0x0000); // code and data protection on
        if (chip.eepromSize() > 0)
            chip.setEeprom(0, 0x00);
        EXPECT_EQ(command("Nbd", {c.code}, 1), Bytes{'@'}) << at;
        EXPECT_EQ(chip.read(0x0000), 0x3FFF) << at;
        EXPECT_EQ(chip.read(0x2000), 0x3FFF) << at;
        EXPECT_FALSE(chip.codeProtected()) << at;
        EXPECT_EQ(chip.read(0x2008), c.first) << at;
        EXPECT_EQ(chip.read(0x2009), c.second) << at;
        if (chip.eepromSize() > 0) {
            EXPECT_EQ(chip.raw(0x2007), 0x3FFF) << at;
            EXPECT_EQ(chip.readEeprom(0), 0xFF)
                << at << ": the protected EEPROM goes with its protection";
            chip.setEeprom(0, 0x00);
            EXPECT_EQ(command("Nbd", {15}, 1), Bytes{'@'}) << at << ", then 15";
            EXPECT_EQ(chip.readEeprom(0), 0xFF) << at << ", then 15";
        }
        EXPECT_EQ(chip.program(0x2008, 0x0080), c.first == 0x3FFF) << at;
    }
}

// The calibration-keeping families give the codes their own meaning: 7 takes program memory,
// ID and configuration and keeps the calibration words, 18 takes the calibration words too,
// 14 program memory alone, 15 the EEPROM (the PIC16F88x and PIC16F91x among them); code 7 on
// a PIC16F628A is still its chip erase.
TEST_F(BlankAndEraseCommandsTest, CalibrationKeepingFamiliesHaveTheirOwnCodes) {
    struct Case {
        const char* chip;
        std::uint8_t code;
        bool program, id, eeprom;               // erased
        std::vector<std::uint16_t> calibration; // after the erase
    };
    const Case cases[] = {
        {"PIC16F785", 7, true, true, false, {0x2113, 0x3FFB}},
        {"PIC16F785", 18, true, true, false, {0x3FFF, 0x3FFF}},
        {"PIC16F785", 14, true, false, false, {0x2113, 0x3FFB}},
        {"PIC16F785", 15, false, false, true, {0x2113, 0x3FFB}},
        {"PIC16F716", 7, true, true, false, {0x3F8D, 0x3FFD}},
        {"PIC16F716", 18, true, true, false, {0x3FFF, 0x3FFF}},
        {"PIC16F1827", 7, true, true, false, {0x2A4C}},
        {"PIC16F1827", 18, true, true, false, {0x3FFF}},
        {"PIC16F1827", 14, true, false, false, {0x2A4C}},
        {"PIC16F1827", 15, false, false, true, {0x2A4C}},
        {"PIC16F628A", 7, true, true, true, {}},
        {"PIC16F887", 7, true, true, false, {0x215A}},
        {"PIC16F887", 18, true, true, false, {0x3FFF}},
        {"PIC16F887", 14, true, false, false, {0x215A}},
        {"PIC16F887", 15, false, false, true, {0x215A}},
        {"PIC16F917", 7, true, true, false, {0x2153, 0x3FFC}},
        {"PIC16F917", 18, true, true, false, {0x3FFF, 0x3FFF}},
    };
    for (const Case& c : cases) {
        use(c.chip);
        Chip& chip = board.chip();
        const std::uint32_t base = chip.idAddress();
        chip.program(0x0000, 0x0000);
        chip.program(base, 0x0000);
        if (chip.eepromSize() > 0)
            chip.setEeprom(0, 0x00);
        const std::string at = std::string(c.chip) + " " + std::to_string(c.code);
        EXPECT_EQ(command("Nbd", {c.code}, 1), Bytes{'@'}) << at;
        EXPECT_EQ(chip.read(0x0000) == 0x3FFF, c.program) << at;
        EXPECT_EQ(chip.read(base) == 0x3FFF, c.id) << at;
        if (chip.eepromSize() > 0) {
            EXPECT_EQ(chip.readEeprom(0) == 0xFF, c.eeprom) << at;
        }
        // The calibration words follow the configuration words.
        const auto first =
            chip.configAddress() + static_cast<std::uint32_t>(chip.model().config.size());
        for (std::size_t i = 0; i < c.calibration.size(); ++i)
            EXPECT_EQ(chip.read(first + static_cast<std::uint32_t>(i)), c.calibration[i])
                << at << " word " << i;
    }
    use("PIC12F1822");
    EXPECT_EQ(board.chip().read(0x8009), 0x2A4C) << "the enhanced midrange's word 9";
    use("PIC16F785"); // the general codes mean nothing here
    EXPECT_EQ(command("Nbd", {19}, 1), Bytes{}) << "code 19";
}

TEST_F(BlankAndEraseCommandsTest, UnknownCodeIsDroppedAndRefusedEraseAnswersStar) {
    use("PIC16F628A");
    board.chip().program(0x0000, 0x0000);
    EXPECT_EQ(command("Nbd", {0x30}, 1), Bytes{});
    EXPECT_EQ(board.chip().read(0x0000), 0x0000);
    use("PIC12C672"); // one-time programmable: nothing erases it
    EXPECT_EQ(command("Nbd", {0x07}, 1), Bytes{'*'});
}

// "X" "b" "k", the data EEPROM erase of the PIC18F13K50/14K50, takes the EEPROM erase values
// only: others are refused with "*" and erase nothing.
TEST_F(BlankAndEraseCommandsTest, Pic18EepromEraseUnderKTakesOnlyTheEepromValues) {
    use("PIC18F14K50");
    Chip& chip = board.chip();
    chip.program(0x0000, 0x00);
    chip.writeEeprom(0, 0x00);
    EXPECT_EQ(command("NXbk", {0x05, 0x0F, 0x0F, 0x04, 0x8F, 0x8F}, 1), Bytes{'*'})
        << "the chip erase's values";
    EXPECT_EQ(chip.read(0x0000), 0x00);
    EXPECT_EQ(chip.readEeprom(0), 0x00);
    EXPECT_EQ(command("NXbk", {0x00, 0x00, 0x00, 0x04, 0x84, 0x84}, 1), Bytes{'@'});
    EXPECT_EQ(chip.readEeprom(0), 0xFF);
    EXPECT_EQ(chip.read(0x0000), 0x00);
}

TEST_F(BlankAndEraseCommandsTest, TwelveBitBulkEraseTakesTheBackupWordOnlyFromTheIdWords) {
    use("PIC10F200");
    Chip& chip = board.chip();
    const std::uint32_t backup = chip.backupOscCalAddress();
    chip.program(0x0000, 0x0123);
    // Up to the last program word: program memory and the OSCCAL word, not the backup word.
    EXPECT_EQ(command("Nbd", {0x11, 0x01, 0x01}, 1), Bytes{'@'});
    EXPECT_EQ(chip.read(0x0000), 0x0FFF);
    EXPECT_EQ(chip.read(0x00FF), 0x0FFF);
    EXPECT_NE(chip.read(backup), 0x0FFF);
    // Into the ID words: the backup word too.
    EXPECT_EQ(command("Nbd", {0x11, 0x01, 0x02}, 1), Bytes{'@'});
    EXPECT_EQ(chip.read(backup), 0x0FFF);
    // Another code is dropped.
    chip.program(0x0000, 0x0123);
    pc.letters("Nbd");
    pc.byte(0x12);
    pc.byte(0x01);
    pc.byte(0x02);
    EXPECT_EQ(pc.await(1, 100ms), Bytes{});
    EXPECT_EQ(chip.read(0x0000), 0x0123);
}

TEST_F(BlankAndEraseCommandsTest, TwelveBitConfigurationWordAnswersWhatTheChipHolds) {
    use("PIC16F54");
    EXPECT_EQ(command("Nb6", {0x00, 0x01, 0x0F, 0xF2}, 3), (Bytes{0x0F, 0xF2, '@'}));
    // Programming only clears bits: a word with a bit set again reads back without it.
    EXPECT_EQ(command("Nb6", {0x00, 0x01, 0x0F, 0xFD}, 3), (Bytes{0x0F, 0xF0, '@'}));
}

} // namespace
} // namespace corvex::sim::test
