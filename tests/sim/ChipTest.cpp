// The chip rules: programming only clears bits, erasing is the only way back, OTP parts never
// erase, protection hides program memory, factory values survive what they must.
#include "sim/Chip.h"

#include <gtest/gtest.h>

namespace corvex::sim {
namespace {

Chip known(const char* name) {
    return Chip(*findChipModel(name));
}

TEST(ChipTest, ErasedCellsHoldAllOnesOfTheirCore) {
    struct Case {
        const char* name;
        std::uint16_t mask;
    };
    for (const Case c :
         {Case{"PIC12F508", 0x0FFF}, Case{"PIC16F877A", 0x3FFF}, Case{"PIC18F452", 0x00FF}}) {
        Chip chip = known(c.name);
        EXPECT_EQ(chip.cellMask(), c.mask) << c.name;
        EXPECT_EQ(chip.read(0), c.mask) << c.name;
        EXPECT_EQ(chip.read(chip.idAddress()), c.mask) << c.name;
        EXPECT_EQ(chip.read(chip.configAddress()), c.mask) << c.name;
    }
}

TEST(ChipTest, AddressMapsOfTheThreeCores) {
    Chip baseline = known("PIC10F200");
    EXPECT_EQ(baseline.programCells(), 256u);
    EXPECT_EQ(baseline.kind(0x100), CellKind::Id);
    EXPECT_EQ(baseline.kind(0x103), CellKind::Id);
    EXPECT_EQ(baseline.kind(0x0FFF), CellKind::Config);

    Chip midrange = known("PIC16F887");
    EXPECT_EQ(midrange.kind(0x2003), CellKind::Id);
    EXPECT_EQ(midrange.kind(0x2004), CellKind::Reserved);
    EXPECT_EQ(midrange.kind(0x2006), CellKind::DeviceId);
    EXPECT_EQ(midrange.kind(0x2007), CellKind::Config);
    EXPECT_EQ(midrange.kind(0x2008), CellKind::Config);
    EXPECT_EQ(midrange.kind(0x2009), CellKind::Calibration);
    EXPECT_EQ(midrange.kind(0x2000 + 16), CellKind::None);
    EXPECT_EQ(midrange.read(0x2006), 0x2080);

    Chip enhanced = known("PIC16F1827");
    EXPECT_EQ(enhanced.deviceIdAddress(), 0x8006u);
    EXPECT_EQ(enhanced.read(0x8006), 0x27A0);

    Chip pic18 = known("PIC18F4550");
    EXPECT_EQ(pic18.programCells(), 32768u);
    EXPECT_EQ(pic18.kind(0x200007), CellKind::Id);
    EXPECT_EQ(pic18.kind(0x30000D), CellKind::Config);
    EXPECT_EQ(pic18.read(0x3FFFFE), 0x00) << "DEVID1, revision bits";
    EXPECT_EQ(pic18.read(0x3FFFFF), 0x12) << "DEVID2";
}

TEST(ChipTest, ProgrammingUnerasedFlashAndsTheBits) {
    Chip chip = known("PIC16F877A");
    EXPECT_TRUE(chip.program(10, 0x3AAA));
    EXPECT_EQ(chip.read(10), 0x3AAA);
    EXPECT_FALSE(chip.program(10, 0x1555)) << "a set bit cannot come back without an erase";
    EXPECT_EQ(chip.read(10), 0x1000);
    EXPECT_TRUE(chip.program(10, 0x0000));
    EXPECT_TRUE(chip.bulkErase());
    EXPECT_TRUE(chip.program(10, 0x1555));
    EXPECT_EQ(chip.read(10), 0x1555);
}

TEST(ChipTest, ValuesAreCutToTheCellWidth) {
    Chip chip = known("PIC12F508");
    EXPECT_TRUE(chip.program(0, 0xFA55));
    EXPECT_EQ(chip.read(0), 0x0A55);
}

TEST(ChipTest, OneTimeProgrammablePartNeverErases) {
    for (const char* name : {"PIC12C508A", "PIC12C672"}) {
        Chip chip = known(name);
        EXPECT_TRUE(chip.program(3, 0x0123)) << name;
        EXPECT_FALSE(chip.bulkErase()) << name;
        EXPECT_FALSE(chip.eraseProgram()) << name;
        EXPECT_EQ(chip.read(3), 0x0123) << name;
        EXPECT_FALSE(chip.program(3, 0x0F00)) << name;
        EXPECT_EQ(chip.read(3), 0x0100) << name;
    }
}

TEST(ChipTest, CodeProtectionHidesAndLocksProgramMemoryUntilAChipErase) {
    Chip chip = known("PIC16F628A");
    chip.program(0, 0x2805);
    chip.writeEeprom(0, 0x42);
    EXPECT_FALSE(chip.codeProtected());
    EXPECT_TRUE(chip.program(0x2007, 0x3FFF & ~0x2000 & ~0x0100));
    EXPECT_TRUE(chip.codeProtected());
    EXPECT_TRUE(chip.eepromProtected());
    EXPECT_EQ(chip.read(0), 0x0000);
    EXPECT_EQ(chip.raw(0), 0x2805);
    EXPECT_EQ(chip.readEeprom(0), 0x00);
    EXPECT_FALSE(chip.program(1, 0x0000));
    EXPECT_FALSE(chip.writeEeprom(1, 0x00));
    EXPECT_FALSE(chip.eraseProgram());
    EXPECT_EQ(chip.read(0x2006), 0x1060) << "the configuration space stays readable";
    EXPECT_TRUE(chip.bulkErase());
    EXPECT_FALSE(chip.codeProtected());
    EXPECT_EQ(chip.read(0), 0x3FFF);
    EXPECT_EQ(chip.readEeprom(0), 0xFF);
}

TEST(ChipTest, Pic18ProtectionBits) {
    Chip chip = known("PIC18F452");
    chip.program(0, 0x12);
    EXPECT_TRUE(chip.program(0x300008, 0xFE));
    EXPECT_TRUE(chip.codeProtected());
    EXPECT_FALSE(chip.eepromProtected());
    EXPECT_EQ(chip.read(0), 0x00);
    EXPECT_TRUE(chip.program(0x300009, 0x7F));
    EXPECT_TRUE(chip.eepromProtected());
}

TEST(ChipTest, ChipEraseKeepsDeviceIdAndCalibrationButNotTheOscillatorWord) {
    Chip chip = known("PIC16F887");
    EXPECT_EQ(chip.read(0x2009), 0x3FFE);
    EXPECT_EQ(chip.read(0x200A), 0x3F80);
    EXPECT_FALSE(chip.program(0x2009, 0x0000)) << "calibration is read-only";
    EXPECT_FALSE(chip.program(0x2006, 0x0000)) << "so is the device ID";

    Chip f629 = known("PIC12F629");
    EXPECT_EQ(f629.read(1023), 0x3480) << "retlw with the factory calibration";
    EXPECT_TRUE(chip.bulkErase());
    EXPECT_TRUE(f629.bulkErase());
    EXPECT_EQ(chip.read(0x2006), 0x2080);
    EXPECT_EQ(chip.read(0x2009), 0x3FFE);
    EXPECT_EQ(f629.read(1023), 0x3FFF) << "the program must keep it itself";
}

TEST(ChipTest, FactoryConfigurationBitsAreLostByAChipErase) {
    Chip f629 = known("PIC12F629");
    EXPECT_EQ(f629.read(0x2007), 0x2FFF);
    EXPECT_FALSE(f629.codeProtected());
    EXPECT_TRUE(f629.bulkErase());
    EXPECT_EQ(f629.read(0x2007), 0x3FFF);
    EXPECT_TRUE(f629.program(0x2007, 0x2FFF)) << "and it can write them back";
}

TEST(ChipTest, AreaErases) {
    Chip chip = known("PIC16F84A");
    chip.program(0, 0);
    chip.program(0x2000, 0);
    chip.writeEeprom(3, 0x11);
    EXPECT_TRUE(chip.eraseEeprom());
    EXPECT_EQ(chip.readEeprom(3), 0xFF);
    EXPECT_EQ(chip.read(0), 0);
    EXPECT_TRUE(chip.eraseProgram());
    EXPECT_EQ(chip.read(0), 0x3FFF);
    EXPECT_EQ(chip.read(0x2000), 0) << "a program-memory erase leaves the ID words";
}

TEST(ChipTest, EepromWritesReplaceTheByte) {
    Chip chip = known("PIC16F84A");
    EXPECT_EQ(chip.eepromSize(), 64u);
    EXPECT_TRUE(chip.writeEeprom(63, 0x0F));
    EXPECT_TRUE(chip.writeEeprom(63, 0xF0));
    EXPECT_EQ(chip.readEeprom(63), 0xF0);
    EXPECT_FALSE(chip.writeEeprom(64, 0));
    EXPECT_EQ(chip.readEeprom(64), 0xFF);
}

TEST(ChipTest, EmptySocketReadsItsFloatingLevelAndTakesNothing) {
    Chip low(emptySocket(Core::Midrange14));
    EXPECT_FALSE(low.present());
    EXPECT_EQ(low.read(0x2006), 0x0000);
    EXPECT_FALSE(low.program(0, 0));
    EXPECT_FALSE(low.bulkErase());
    Chip high(emptySocket(Core::Midrange14, 0xFFFF));
    EXPECT_EQ(high.read(0x2006), 0x3FFF);
}

TEST(ChipTest, UnmappedAddressesReadErasedAndRefuseWrites) {
    Chip chip = known("PIC16F84A");
    EXPECT_EQ(chip.kind(0x1000), CellKind::None);
    EXPECT_EQ(chip.read(0x1000), 0x3FFF);
    EXPECT_FALSE(chip.program(0x1000, 0));
    EXPECT_FALSE(chip.program(0x2004, 0)) << "reserved";
}

TEST(ChipTest, DumpsCellsAsTheBoardSendsThem) {
    Chip midrange = known("PIC16F84A");
    midrange.program(1, 0x2805);
    EXPECT_EQ(midrange.dump(0, 3), (Bytes{0x3F, 0xFF, 0x28, 0x05, 0x3F, 0xFF}));
    EXPECT_EQ(midrange.andOf(0, 3), 0x2805);
    EXPECT_EQ(midrange.andOf(2, 1022), 0x3FFF);
    EXPECT_EQ(midrange.dump(0x2006, 1), (Bytes{0x05, 0x60}));

    Chip pic18 = known("PIC18F452");
    pic18.program(1, 0xEF);
    EXPECT_EQ(pic18.dump(0, 3), (Bytes{0xFF, 0xEF, 0xFF}));
    EXPECT_EQ(pic18.andOf(0, 4), 0xEF);
}

TEST(ChipTest, KnownModelsHaveUniqueNames) {
    const auto models = knownChipModels();
    for (std::size_t i = 0; i < models.size(); ++i)
        for (std::size_t j = i + 1; j < models.size(); ++j)
            EXPECT_NE(models[i].name, models[j].name);
    EXPECT_FALSE(findChipModel("PIC99X1"));
}

} // namespace
} // namespace corvex::sim
