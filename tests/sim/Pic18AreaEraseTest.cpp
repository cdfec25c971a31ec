// The bulk erases of the PIC18F2515 and PIC18F4585 family as the programmer sends them by their
// 3C0005h:3C0004h words: the data EEPROM (0084h), the configuration (0082h), the boot block
// (0081h) and blocks 0 to 2 (0180h, 0280h, 0480h) each take their own area and leave the ID
// locations; only the chip erase (3F8Fh) takes those. A code-protected data EEPROM takes its own
// erase, which clears its protection (DS39622, section 3.1.1: with CPD = 0 the data EEPROM is
// erased by 0084h); the configuration erase takes the protection, the chip erase everything.
#include "sim/Chip.h"
#include "sim/ChipCatalog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace corvex::sim {
namespace {

struct AreaErase {
    const char* name;
    std::uint32_t first, second;
};

constexpr AreaErase kAreaErases[] = {
    {"EEPROM", 0x000000, 0x048484}, {"CONFIG", 0x000000, 0x048282}, {"BLOCKB", 0x000000, 0x048181},
    {"BLOCK1", 0x050101, 0x048080}, {"BLOCK2", 0x050202, 0x048080}, {"BLOCK3", 0x050404, 0x048080},
};

TEST(Pic18AreaErase, OnlyTheChipEraseTakesTheIdLocations) {
    for (const char* device : {"PIC18F4585", "PIC18F2515"}) {
        const auto model = findChipModel(device);
        ASSERT_TRUE(model) << device;
        Chip chip(*model);
        for (std::uint32_t k = 0; k < 8; ++k)
            EXPECT_TRUE(chip.program(0x200000 + k, static_cast<std::uint8_t>(k + 1)));
        for (const AreaErase& erase : kAreaErases) {
            const bool hasArea = std::string(erase.name) != "EEPROM" || model->eepromBytes > 0;
            EXPECT_EQ(chip.eraseByValues(erase.first, erase.second), hasArea)
                << device << " " << erase.name;
            EXPECT_EQ(chip.read(0x200000), 0x01) << device << " " << erase.name;
        }
        EXPECT_FALSE(chip.program(0x200000, 0x9A)) << device << ": new ID bits over the old";
        EXPECT_TRUE(chip.eraseByValues(0x053F3F, 0x048F8F)) << device;
        EXPECT_EQ(chip.read(0x200000), 0xFF) << device;
        EXPECT_TRUE(chip.program(0x200000, 0x9A)) << device;
    }
}

// Each protected area's own erase takes it with its protection; the others stay protected.
TEST(Pic18AreaErase, AProtectedDataEepromTakesItsOwnEraseAndLosesItsProtection) {
    const auto model = findChipModel("PIC18F4585");
    ASSERT_TRUE(model);
    Chip chip(*model);
    chip.setEeprom(3, 0x5A);
    chip.set(0x300008, 0x00); // CP0 to CP2
    chip.set(0x300009, 0x00); // CPB and CPD
    ASSERT_TRUE(chip.codeProtected());
    ASSERT_TRUE(chip.eepromProtected());
    EXPECT_TRUE(chip.eraseByValues(0x000000, 0x048484));
    EXPECT_FALSE(chip.eepromProtected());
    EXPECT_EQ(chip.readEeprom(3), 0xFF);
    EXPECT_TRUE(chip.codeProtected()) << "the EEPROM erase leaves the program memory's protection";
    EXPECT_EQ(chip.raw(0x300009) & 0x40, 0) << "and the boot block's";
    chip.setEeprom(3, 0x5A);
    chip.set(0x300009, 0x00);
    EXPECT_TRUE(chip.eraseByValues(0x000000, 0x048282));
    EXPECT_FALSE(chip.codeProtected());
    EXPECT_FALSE(chip.eepromProtected());
    EXPECT_EQ(chip.readEeprom(3), 0x5A) << "the configuration erase leaves the data";
}

} // namespace
} // namespace corvex::sim
