// Every device of the program's device database can sit in the board's socket, and the chip
// is the one the program reads from the same file: identity, sizes, ID locations and erased
// values.
#include "sim/ChipCatalog.h"
#include "device/model/DeviceValueMapping.h"
#include "sim/Chip.h"
#include "sim/ChipFacts.h"
#include "support/DeviceFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace corvex::sim {
namespace {

const std::set<std::string> kBaselineKeys = {"10F2", "12C5", "5X18", "5X28", "5F18", "5F28"};

std::uint16_t pic18Word(const Chip& chip, std::uint32_t address) {
    return static_cast<std::uint16_t>(chip.read(address) | chip.read(address + 1) << 8);
}

TEST(ChipCatalogTest, EveryDeviceIsTheChipTheProgramReads) {
    const std::string file = test::deviceFileText();
    const DeviceDatabase database = readDeviceDatabase(builtInDeviceDatabase());
    ASSERT_EQ(database.error, "");
    EXPECT_EQ(database.devices.size(), 181u);
    for (const DeviceEntry& device : database.devices) {
        const std::string& name = device.name;
        SCOPED_TRACE(name);
        const auto read = readDeviceDescription(file, name, false);
        ASSERT_TRUE(read) << read.error.reason;
        const DeviceValues& v = read.value->values;
        const ChipLookup found = chipOf(device);
        ASSERT_TRUE(found.chip) << found.error;
        const Chip chip(*found.chip);

        const bool pic18 = v.PGM_TYPE == "18F_00";
        const bool baseline = kBaselineKeys.contains(v.PGM_TYPE);
        // Parity memory (EPROM2) holds its two check bits above the 14 data bits.
        const std::uint16_t checkBits = v.PGM_TYPE == "EPROM2" ? 0xC000 : 0;
        const std::uint16_t erased = pic18 ? 0xFF : baseline ? 0x0FFF : 0x3FFF | checkBits;
        EXPECT_EQ(chip.cellMask(), erased);

        // Sizes.
        EXPECT_EQ(chip.programCells(),
                  static_cast<std::uint32_t>(v.PGM_SIZE_WORD) * (pic18 ? 2 : 1));
        EXPECT_EQ(chip.eepromSize(), static_cast<std::uint32_t>(v.EEPROM_BYTE));

        // Identity: the device ID the program expects, with a revision inside its bits.
        if (!baseline) {
            const std::uint16_t id =
                pic18 ? pic18Word(chip, chip.deviceIdAddress()) : chip.read(chip.deviceIdAddress());
            if (v.Devid_Value == 0) {
                EXPECT_EQ(id, erased) << "no device ID";
            } else {
                EXPECT_EQ(id & ~v.DEVID1, v.Devid_Value);
                EXPECT_EQ(id & v.DEVID1, factoryRevision(chip.core()) & v.DEVID1);
            }
        }

        // ID locations and program memory erased; the calibration instruction at the end.
        EXPECT_EQ(chip.andOf(chip.idAddress(), pic18 ? 8 : 4), erased);
        const std::uint32_t last = chip.programCells() - 1;
        EXPECT_EQ(chip.andOf(0, last), erased);
        if (v.CALIB.empty())
            EXPECT_EQ(chip.read(last), erased);
        else
            EXPECT_EQ(chip.read(last), v.CALIB.starts_with("movlw") ? 0x0C24 : 0x3448);

        // Configuration words as the database erases them (the bandgap bits of the 12F6 parts
        // come set from the factory).
        for (int n = 1; n <= 7; ++n) {
            if (!v.CONFIG_Present[n])
                continue;
            const auto k = static_cast<std::uint32_t>(n - 1);
            const std::uint16_t word = pic18 ? pic18Word(chip, chip.configAddress() + 2 * k)
                                             : chip.read(chip.configAddress() + k);
            const int expected =
                v.PGM_TYPE == "12F6" && n == 1 ? 0x2FFF : v.config.CFG_Default[n] | checkBits;
            EXPECT_EQ(word, expected) << "configuration word " << n;
        }
        for (std::uint32_t i = 0; i < chip.eepromSize(); ++i)
            ASSERT_EQ(chip.readEeprom(i), 0xFF);
        EXPECT_FALSE(chip.codeProtected());
        EXPECT_FALSE(chip.eepromProtected());
    }
}

TEST(ChipCatalogTest, ProtectionWriteBufferAndEraseKeysComeFromTheDatabase) {
    const ChipModel f628a = *findChipModel("PIC16F628A");
    EXPECT_EQ(f628a.protection.address, 0x2007u);
    EXPECT_EQ(f628a.protection.programMask, 0x2000);
    EXPECT_EQ(f628a.protection.eepromMask, 0x0100);
    EXPECT_EQ(findChipModel("PIC10F200")->protection.programMask, 0x0008);
    EXPECT_EQ(findChipModel("PIC16F877A")->writeLatches, 8u);
    EXPECT_EQ(findChipModel("PIC16F819")->writeLatches, 4u);

    const ChipModel f4550 = *findChipModel("PIC18F4550");
    EXPECT_EQ(f4550.writeLatches, 32u);
    EXPECT_EQ(f4550.blocks.bootBytes, 0x800u);
    EXPECT_EQ(f4550.blocks.blockBytes, 0x2000u);
    EXPECT_EQ(f4550.blocks.blocks, 4u);
    ASSERT_EQ(f4550.eraseKeys.size(), 8u);
    EXPECT_EQ(f4550.eraseKeys[4].first, 0x050101u);
    EXPECT_EQ(f4550.eraseKeys[4].target.area, EraseArea::Block);
    EXPECT_EQ(f4550.eraseKeys[4].target.block, 0u);
    const ChipModel f8722 = *findChipModel("PIC18F8722");
    EXPECT_EQ(f8722.blocks.blocks, 8u);
    EXPECT_EQ(f8722.blocks.blockBytes, 0x4000u);
    EXPECT_EQ(findChipModel("PIC18F1320")->blocks.bootBytes, 0x200u);
}

// A chip of another lot differs from the first lot's in every factory calibration cell (the
// calibration instruction, the backup OSCCAL word, the calibration words, the band-gap bits)
// and in nothing else; its values still have the form of calibration values.
TEST(ChipCatalogTest, AChipOfAnotherLotDiffersInItsCalibrationOnly) {
    struct Lot {
        const char* device;
        std::vector<std::uint32_t> calibration; // the cells that hold factory calibration
        std::vector<std::uint16_t> otherLot;
    };
    const Lot lots[] = {
        {"PIC12F675", {0x3FF, 0x2007}, {0x3454, 0x1FFF}},
        {"PIC10F206", {0x1FF, 0x204}, {0x0C30, 0x0C30}},
        {"PIC16F887", {0x2009}, {0x211A}},
        {"PIC16F913", {0x2008, 0x2009}, {0x2113, 0x3FFD}},
        {"PIC16F1823", {0x8009}, {0x2A0C}},
    };
    for (const Lot& lot : lots) {
        SCOPED_TRACE(lot.device);
        const ChipModel model = *findChipModel(lot.device);
        const Chip first(model);
        const Chip other(anotherLot(model));
        for (std::size_t i = 0; i < lot.calibration.size(); ++i)
            EXPECT_EQ(other.raw(lot.calibration[i]), lot.otherLot[i]) << i;
        const auto calibration = [&](std::uint32_t address) {
            return std::ranges::find(lot.calibration, address) != lot.calibration.end();
        };
        for (std::uint32_t address = 0; address < first.programCells(); ++address) {
            if (!calibration(address)) {
                ASSERT_EQ(other.raw(address), first.raw(address)) << address;
            }
        }
        for (std::uint32_t address = first.configAddress(); address < first.configAddress() + 7;
             ++address) {
            if (!calibration(address)) {
                EXPECT_EQ(other.raw(address), first.raw(address)) << address;
            }
        }
    }
}

TEST(ChipCatalogTest, WhyThereIsNoChip) {
    const DeviceDatabase database =
        readDeviceDatabase("#BEGIN\nPIC1\nPGM_TYPE FLASH9\n"
                           "PGM_SIZE_WORD 0x3FF\nEEPROM_BYTE 0\n#END\n");
    EXPECT_EQ(lookUpChip(database, "PIC1").error, "PIC1: the board knows no algorithm \"FLASH9\"");
    EXPECT_EQ(lookUpChip(database, "PIC2").error, "no chip \"PIC2\" in the device database");
    EXPECT_EQ(lookUpChip(readDeviceDatabase("#BEGIN\nPIC1\n"), "PIC1").error,
              "line 1: #BEGIN without #END");
    EXPECT_FALSE(findChipModel("PIC99X1"));
}

} // namespace
} // namespace corvex::sim
