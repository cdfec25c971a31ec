// The chip rules: programming only clears bits, erasing is the only way back, OTP parts never
// erase, protection hides program memory (per block on the PIC18), factory values survive what
// they must, and each core walks its memory in its own order.
#include "sim/Chip.h"
#include "sim/ChipCatalog.h"

#include <gtest/gtest.h>

namespace corvex::sim {
namespace {

Chip known(const char* name) {
    const auto model = findChipModel(name);
    EXPECT_TRUE(model) << name;
    return Chip(model.value_or(emptySocket(Core::Midrange14)));
}

TEST(ChipTest, ErasedCellsHoldTheErasedValuesOfTheirCore) {
    struct Case {
        const char* name;
        std::uint16_t mask;
        std::uint16_t config; // the first configuration cell, erased
    };
    for (const Case c : {Case{"PIC12F508", 0x0FFF, 0x0FFF}, Case{"PIC16F877A", 0x3FFF, 0x3FFF},
                         Case{"PIC18F452", 0x00FF, 0x00}, Case{"PIC18F4550", 0x00FF, 0x00}}) {
        Chip chip = known(c.name);
        EXPECT_EQ(chip.cellMask(), c.mask) << c.name;
        EXPECT_EQ(chip.read(0), c.mask) << c.name;
        EXPECT_EQ(chip.read(chip.idAddress()), c.mask) << c.name;
        EXPECT_EQ(chip.read(chip.configAddress()), c.config) << c.name;
    }
    Chip pic18 = known("PIC18F452");
    EXPECT_EQ(pic18.read(0x300001), 0x27) << "CONFIG1H as the database erases it";
    EXPECT_EQ(pic18.read(0x300008), 0x0F) << "CONFIG5L: no block protected";
}

TEST(ChipTest, AddressMapsOfTheThreeCores) {
    Chip baseline = known("PIC10F200");
    EXPECT_EQ(baseline.programCells(), 256u);
    EXPECT_EQ(baseline.kind(0x100), CellKind::Id);
    EXPECT_EQ(baseline.kind(0x103), CellKind::Id);
    EXPECT_EQ(baseline.kind(0x104), CellKind::BackupCalibration);
    EXPECT_EQ(baseline.kind(0x0FFF), CellKind::Config);
    EXPECT_EQ(known("PIC16F54").kind(0x204), CellKind::None) << "no backup OSCCAL word";

    Chip midrange = known("PIC16F887");
    EXPECT_EQ(midrange.kind(0x2003), CellKind::Id);
    EXPECT_EQ(midrange.kind(0x2004), CellKind::Reserved);
    EXPECT_EQ(midrange.kind(0x2006), CellKind::DeviceId);
    EXPECT_EQ(midrange.kind(0x2007), CellKind::Config);
    EXPECT_EQ(midrange.kind(0x2008), CellKind::Config);
    EXPECT_EQ(midrange.kind(0x2009), CellKind::Calibration);
    EXPECT_EQ(midrange.kind(0x200A), CellKind::Reserved);
    EXPECT_EQ(midrange.kind(0x2000 + 16), CellKind::None);
    EXPECT_EQ(midrange.read(0x2006), 0x2085) << "device ID with revision 5";

    Chip enhanced = known("PIC16F1827");
    EXPECT_EQ(enhanced.deviceIdAddress(), 0x8006u);
    EXPECT_EQ(enhanced.read(0x8006), 0x27A5);
    EXPECT_EQ(enhanced.kind(0x8008), CellKind::Config);

    Chip pic18 = known("PIC18F4550");
    EXPECT_EQ(pic18.programCells(), 32768u);
    EXPECT_EQ(pic18.kind(0x200007), CellKind::Id);
    EXPECT_EQ(pic18.kind(0x30000D), CellKind::Config);
    EXPECT_EQ(pic18.read(0x3FFFFE), 0x03) << "DEVID1, revision bits";
    EXPECT_EQ(pic18.read(0x3FFFFF), 0x12) << "DEVID2";
}

TEST(ChipTest, EachCoreWalksItsMemoryInItsOwnOrder) {
    Chip baseline = known("PIC10F200");
    EXPECT_EQ(baseline.walkAddress(Walk::Program, 0), 0x0FFFu) << "configuration word first";
    EXPECT_EQ(baseline.walkAddress(Walk::Program, 1), 0x000u);
    EXPECT_EQ(baseline.walkAddress(Walk::Program, 256), 0x0FFu) << "OSCCAL word";
    EXPECT_EQ(baseline.walkAddress(Walk::Program, 257), 0x100u) << "ID words";
    EXPECT_EQ(baseline.walkAddress(Walk::Program, 261), 0x104u) << "backup OSCCAL word";
    EXPECT_EQ(baseline.walkAddress(Walk::Configuration, 0), 0x0FFFu) << "one sequence";

    Chip midrange = known("PIC16F84A");
    EXPECT_EQ(midrange.walkAddress(Walk::Program, 5), 5u);
    EXPECT_EQ(midrange.walkAddress(Walk::Configuration, 7), 0x2007u);
    EXPECT_EQ(known("PIC12F1822").walkAddress(Walk::Configuration, 6), 0x8006u);

    baseline.program(0x0FFF, 0x0FEA);
    baseline.program(0, 0x0A55);
    EXPECT_EQ(baseline.dumpWalk(Walk::Program, 0, 3), (Bytes{0x0F, 0xEA, 0x0A, 0x55, 0x0F, 0xFF}));
    EXPECT_EQ(baseline.dumpWalk(Walk::Program, 256, 1), (Bytes{0x0C, 0x24})) << "OSCCAL";
}

TEST(ChipTest, ProgrammingUnerasedFlashAndsTheBits) {
    Chip chip = known("PIC16F877A");
    EXPECT_TRUE(chip.program(10, 0x3AAA));
    EXPECT_EQ(chip.read(10), 0x3AAA);
    EXPECT_FALSE(chip.program(10, 0x1555)) << "a set bit cannot come back without an erase";
    EXPECT_EQ(chip.read(10), 0x1000);
    EXPECT_TRUE(chip.program(10, 0x0000));
    EXPECT_TRUE(chip.erase({EraseArea::Chip}));
    EXPECT_TRUE(chip.program(10, 0x1555));
    EXPECT_EQ(chip.read(10), 0x1555);
}

TEST(ChipTest, ValuesAreCutToTheCellWidth) {
    Chip chip = known("PIC12F508");
    EXPECT_TRUE(chip.program(0, 0xFA55));
    EXPECT_EQ(chip.read(0), 0x0A55);
}

TEST(ChipTest, OneTimeProgrammablePartNeverErases) {
    for (const char* name : {"PIC12C508A", "PIC12C672", "PIC16C54"}) {
        Chip chip = known(name);
        EXPECT_TRUE(chip.program(3, 0x0123)) << name;
        for (EraseArea area : {EraseArea::Chip, EraseArea::Program, EraseArea::Configuration})
            EXPECT_FALSE(chip.erase({area})) << name;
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
    EXPECT_TRUE(chip.program(0x2007, 0x3FFF & ~0x2000 & ~0x0100)); // CP and CPD on
    EXPECT_TRUE(chip.codeProtected());
    EXPECT_TRUE(chip.eepromProtected());
    EXPECT_EQ(chip.read(0), 0x0000);
    EXPECT_EQ(chip.raw(0), 0x2805);
    EXPECT_EQ(chip.readEeprom(0), 0x00);
    EXPECT_FALSE(chip.program(1, 0x0000));
    EXPECT_FALSE(chip.writeEeprom(1, 0x00));
    EXPECT_FALSE(chip.erase({EraseArea::Program}));
    EXPECT_FALSE(chip.erase({EraseArea::Eeprom}));
    EXPECT_EQ(chip.read(0x2006), 0x1065) << "the configuration space stays readable";
    EXPECT_TRUE(chip.erase({EraseArea::Chip}));
    EXPECT_FALSE(chip.codeProtected());
    EXPECT_EQ(chip.read(0), 0x3FFF);
    EXPECT_EQ(chip.readEeprom(0), 0xFF);
}

TEST(ChipTest, Pic18ProtectsBlockByBlock) {
    // PIC18F4550: boot block 0-7FF, block 0 800-1FFF, block n n*2000-..., CONFIG5L-7H.
    Chip chip = known("PIC18F4550");
    for (std::uint32_t a : {0x0000u, 0x0800u, 0x2000u, 0x7FFFu})
        chip.program(a, 0x12);
    EXPECT_TRUE(chip.program(0x300008, 0x0D)); // CP1
    EXPECT_TRUE(chip.codeProtected());
    EXPECT_FALSE(chip.eepromProtected());
    EXPECT_EQ(chip.read(0x2000), 0x00) << "block 1 hidden";
    EXPECT_EQ(chip.read(0x0800), 0x12) << "block 0 readable";
    EXPECT_EQ(chip.read(0x7FFF), 0x12) << "block 3 readable";
    EXPECT_FALSE(chip.program(0x2001, 0x00));
    EXPECT_TRUE(chip.program(0x0801, 0x00));

    EXPECT_TRUE(chip.program(0x300009, 0x80)); // CPB on, CPD off
    EXPECT_EQ(chip.read(0x0000), 0x00) << "boot block hidden";
    EXPECT_TRUE(chip.program(0x30000A, 0x07)); // WRT3
    EXPECT_EQ(chip.read(0x7FFF), 0x12) << "write protection does not hide";
    EXPECT_FALSE(chip.program(0x7FFE, 0x00));
    EXPECT_TRUE(chip.guarded(Guard::Write, 0x6000));
    EXPECT_FALSE(chip.guarded(Guard::Write, 0x4000));

    EXPECT_TRUE(chip.program(0x30000C, 0x0E)); // EBTR0
    EXPECT_TRUE(chip.guarded(Guard::TableRead, 0x0800));
    EXPECT_EQ(chip.read(0x0800), 0x12) << "the board's reads are no table reads of another block";

    EXPECT_TRUE(chip.writeEeprom(0, 0x55));
    EXPECT_TRUE(chip.program(0x30000B, 0x60)); // WRTD
    EXPECT_FALSE(chip.writeEeprom(0, 0x66));
    EXPECT_EQ(chip.readEeprom(0), 0x55);
    EXPECT_TRUE(chip.program(0x300009, 0x40)); // CPD, CPB off
    EXPECT_TRUE(chip.eepromProtected());
    EXPECT_EQ(chip.readEeprom(0), 0x00);

    EXPECT_TRUE(chip.program(0x30000B, 0x40)); // WRTC, WRTD on
    EXPECT_FALSE(chip.program(0x300000, 0x00)) << "configuration is write-protected";
    EXPECT_TRUE(chip.erase({EraseArea::Chip}));
    EXPECT_FALSE(chip.codeProtected());
    EXPECT_EQ(chip.read(0x2000), 0xFF);
    EXPECT_EQ(chip.read(0x30000B), 0xE0);
}

TEST(ChipTest, Pic18ConfigurationBytesAreWrittenWholeWithinTheirBits) {
    Chip chip = known("PIC18F4550");
    EXPECT_TRUE(chip.program(0x300001, 0x0E)); // CONFIG1H: bits 0xCF
    EXPECT_EQ(chip.read(0x300001), 0x0E);
    EXPECT_TRUE(chip.program(0x300001, 0xFF)) << "the bits it has take the value";
    EXPECT_EQ(chip.read(0x300001), 0xCF);
    EXPECT_TRUE(chip.program(0x300004, 0xFF));
    EXPECT_EQ(chip.read(0x300004), 0x00) << "CONFIG3L implements nothing";
}

TEST(ChipTest, Pic18ErasesByTheValuesOfTheDeviceDatabase) {
    const auto fill = [](Chip& chip) {
        for (std::uint32_t a : {0x0000u, 0x0200u, 0x0800u, 0x2000u, 0x4000u})
            chip.program(a, 0x00);
        chip.program(0x200000, 0x00);
        chip.program(0x300000, 0x3F);
        chip.writeEeprom(0, 0x00);
    };
    Chip chip = known("PIC18F4550");
    fill(chip);
    EXPECT_TRUE(chip.eraseByValues(0x050202, 0x048080)) << "BLOCK2: block 1";
    EXPECT_EQ(chip.read(0x2000), 0xFF);
    EXPECT_EQ(chip.read(0x0800), 0x00);
    EXPECT_EQ(chip.read(0x4000), 0x00);
    EXPECT_TRUE(chip.eraseByValues(0x000000, 0x048181)) << "BLOCKB: boot block of 2048 bytes";
    EXPECT_EQ(chip.read(0x0000), 0xFF);
    EXPECT_EQ(chip.read(0x0200), 0xFF);
    EXPECT_EQ(chip.read(0x0800), 0x00);
    EXPECT_TRUE(chip.eraseByValues(0x000000, 0x048484)) << "EEPROM";
    EXPECT_EQ(chip.readEeprom(0), 0xFF);
    EXPECT_TRUE(chip.eraseByValues(0x000000, 0x048282)) << "CONFIG";
    EXPECT_EQ(chip.read(0x300000), 0x00);
    EXPECT_EQ(chip.read(0x200000), 0x00) << "the ID bytes stay";
    EXPECT_FALSE(chip.eraseByValues(0x053F3F, 0x048080)) << "no such erase";
    EXPECT_EQ(chip.read(0x0800), 0x00);
    EXPECT_TRUE(chip.eraseByValues(0x053F3F, 0x048F8F)) << "CHIP";
    EXPECT_EQ(chip.read(0x0800), 0xFF);
    EXPECT_EQ(chip.read(0x200000), 0xFF);

    Chip first = known("PIC18F452"); // the first PIC18 write only 3C0004h
    fill(first);
    EXPECT_TRUE(first.eraseByValues(0x000000, 0x040089)) << "block 1";
    EXPECT_EQ(first.read(0x2000), 0xFF);
    EXPECT_EQ(first.read(0x0800), 0x00);
    EXPECT_TRUE(first.eraseByValues(0x000000, 0x040083)) << "boot block of 512 bytes";
    EXPECT_EQ(first.read(0x0000), 0xFF);
    EXPECT_EQ(first.read(0x0200), 0x00);
    EXPECT_FALSE(first.eraseByValues(0x000000, 0x040082)) << "no configuration erase";
    EXPECT_TRUE(first.eraseByValues(0x000000, 0x040080));
    EXPECT_EQ(first.read(0x4000), 0xFF);
}

TEST(ChipTest, ChipEraseKeepsDeviceIdAndCalibrationButNotTheOscillatorWord) {
    Chip chip = known("PIC16F887");
    EXPECT_EQ(chip.read(0x2009), 0x215A);
    EXPECT_FALSE(chip.program(0x2006, 0x0000)) << "the device ID is read-only";
    EXPECT_TRUE(chip.erase({EraseArea::Chip}));
    EXPECT_EQ(chip.read(0x2006), 0x2085);
    EXPECT_EQ(chip.read(0x2009), 0x215A);

    Chip f629 = known("PIC12F629");
    EXPECT_EQ(f629.read(1023), 0x3448) << "retlw with the factory calibration";
    EXPECT_TRUE(f629.erase({EraseArea::Chip}));
    EXPECT_EQ(f629.read(1023), 0x3FFF) << "the program must keep it itself";

    Chip f200 = known("PIC10F200");
    EXPECT_EQ(f200.read(0x0FF), 0x0C24);
    EXPECT_EQ(f200.read(0x104), 0x0C24) << "backup OSCCAL";
    EXPECT_TRUE(f200.erase({EraseArea::Chip}));
    EXPECT_EQ(f200.read(0x0FF), 0x0FFF);
    EXPECT_EQ(f200.read(0x104), 0x0C24) << "the backup survives";
    EXPECT_TRUE(f200.program(0x0FF, 0x0C24)) << "and the program can write both back";
    EXPECT_TRUE(f200.program(0x104, 0x0C24));
}

TEST(ChipTest, FactoryConfigurationBitsAreLostByAChipErase) {
    Chip f629 = known("PIC12F629");
    EXPECT_EQ(f629.read(0x2007), 0x2FFF);
    EXPECT_FALSE(f629.codeProtected());
    EXPECT_TRUE(f629.erase({EraseArea::Chip}));
    EXPECT_EQ(f629.read(0x2007), 0x3FFF);
    EXPECT_TRUE(f629.program(0x2007, 0x2FFF)) << "and it can write them back";
}

TEST(ChipTest, AreaErases) {
    Chip chip = known("PIC16F84A");
    chip.program(0, 0);
    chip.program(0x2000, 0);
    chip.writeEeprom(3, 0x11);
    EXPECT_TRUE(chip.erase({EraseArea::Eeprom}));
    EXPECT_EQ(chip.readEeprom(3), 0xFF);
    EXPECT_EQ(chip.read(0), 0);
    EXPECT_TRUE(chip.erase({EraseArea::Program}));
    EXPECT_EQ(chip.read(0), 0x3FFF);
    EXPECT_EQ(chip.read(0x2000), 0) << "a program-memory erase leaves the ID words";
    EXPECT_FALSE(chip.erase({EraseArea::Block, 0})) << "blocks are the PIC18's";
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
    EXPECT_FALSE(low.erase({EraseArea::Chip}));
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
    EXPECT_EQ(midrange.dump(0x2006, 1), (Bytes{0x05, 0x65}));
    midrange.writeEeprom(1, 0x5A);
    EXPECT_EQ(midrange.dumpEeprom(0, 2), (Bytes{0x00, 0xFF, 0x00, 0x5A}));

    Chip pic18 = known("PIC18F452");
    pic18.program(1, 0xEF);
    EXPECT_EQ(pic18.dump(0, 3), (Bytes{0xFF, 0xEF, 0xFF}));
    EXPECT_EQ(pic18.andOf(0, 4), 0xEF);
    pic18.writeEeprom(1, 0x5A);
    EXPECT_EQ(pic18.dumpEeprom(0, 2), (Bytes{0xFF, 0x5A}));
}

} // namespace
} // namespace corvex::sim
