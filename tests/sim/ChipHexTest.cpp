// The emulator's test helper that writes a 14-bit chip from an Intel HEX file (boardsim --load):
// program words, ID and configuration words and EEPROM bytes where the family keeps them; the
// device ID and the factory calibration untouched; a broken file leaves the chip as it was.
#include "sim/ChipHex.h"
#include "sim/ChipCatalog.h"

#include <gtest/gtest.h>

namespace corvex::sim {
namespace {

Chip chipOf(const char* name) {
    return Chip(*findChipModel(name));
}

// Word 0 = 0x2801, word 1 = 0x0123; the enhanced midrange's ID word 0, configuration word 1,
// calibration and device ID words, and EEPROM location 2.
constexpr std::string_view kEnhancedFile = ":0400000001282301AF\r\n"
                                           ":020000040001F9\r\n"
                                           ":020000000100FD\r\n"
                                           ":02000E00E43FCD\r\n"
                                           ":02000C00001FD3\r\n"
                                           ":020012000000EC\r\n"
                                           ":02E004005A00C0\r\n"
                                           ":00000001FF\r\n";

TEST(ChipHex, EnhancedMidrangeAreas) {
    Chip chip = chipOf("PIC16F1827");
    EXPECT_EQ(loadHex(chip, kEnhancedFile), "");
    EXPECT_EQ(chip.read(0x0000), 0x2801);
    EXPECT_EQ(chip.read(0x0001), 0x0123);
    EXPECT_EQ(chip.read(0x8000), 0x0001);
    EXPECT_EQ(chip.read(0x8007), 0x3FE4);
    EXPECT_EQ(chip.read(0x8006), 0x27A5) << "the device ID stays";
    EXPECT_EQ(chip.read(0x8009), 0x2A4C) << "the factory calibration stays";
    EXPECT_EQ(chip.readEeprom(2), 0x5A);
    EXPECT_EQ(chip.readEeprom(0), 0xFF);
}

TEST(ChipHex, MidrangeConfigurationAndEepromAt0x2000) {
    Chip chip = chipOf("PIC16F684");
    EXPECT_EQ(loadHex(chip, ":02400E00F43F7D\r\n:02420200A50015\r\n:00000001FF\r\n"), "");
    EXPECT_EQ(chip.read(0x2007), 0x3FF4);
    EXPECT_EQ(chip.readEeprom(1), 0xA5);
}

TEST(ChipHex, BrokenFileLeavesTheChip) {
    for (const std::string_view text :
         {std::string_view(":0400000001282301AE\r\n"), std::string_view("0400000001282301AF\n"),
          std::string_view(":04000000012823\n"), std::string_view(":0400000001282301AF\n:zz\n")}) {
        Chip chip = chipOf("PIC16F1827");
        EXPECT_NE(loadHex(chip, text), "") << text;
        EXPECT_EQ(chip.read(0x0000), 0x3FFF) << text;
    }
    Chip pic18 = chipOf("PIC18F452");
    EXPECT_NE(loadHex(pic18, kEnhancedFile), "");
}

} // namespace
} // namespace corvex::sim
