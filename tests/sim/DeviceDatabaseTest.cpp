// The board's reader of the device database: the rows a chip is made of, and a clear message
// for a file it cannot read.
#include "sim/DeviceDatabase.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace corvex::sim {
namespace {

constexpr std::string_view kTwoDevices = "; a comment before the sections\n"
                                         "VERSION 1.00\n"
                                         "CMT CP protection\n"
                                         "\n"
                                         "#BEGIN\n"
                                         "PIC16F628A\n"
                                         "PGM_TYPE FLASH0\n"
                                         "POWER_MODE VPP\n"
                                         "PGM_SIZE_WORD 0x07FF\n"
                                         "EEPROM_BYTE 0x7F\n"
                                         "DEVID1 0x10 0x63 0x1F\n"
                                         "CALIB(retlw) 80\n"
                                         "CONFIG1 0x3FFF 0x1E00 0x1E00 0x3FFF\n"
                                         "CFG1 CP ON 0x2000 0x0000\n"
                                         "CFG1 CP OFF 0x2000 0x2000\n"
                                         "#END\n"
                                         "#BEGIN\r\n"
                                         "PIC18F4550\r\n"
                                         "PGM_TYPE\t18F_00\r\n"
                                         "PGM_SIZE_WORD 0x3FFF\r\n"
                                         "EEPROM_BYTE 255\r\n"
                                         "WRITE_BUFFER_SIZE_BYTE 32\r\n"
                                         "ERASE3C0005-04_CHIP 0x053F3F 0x048F8F\r\n"
                                         "CONFIG5 0xC00F 0x0000 0x0000 0xC00F\r\n"
                                         "#END\r\n";

TEST(DeviceDatabaseTest, ReadsTheRowsAChipIsMadeOf) {
    const DeviceDatabase database = readDeviceDatabase(kTwoDevices);
    ASSERT_EQ(database.error, "");
    ASSERT_EQ(database.devices.size(), 2u);

    const DeviceEntry& midrange = database.devices[0];
    EXPECT_EQ(midrange.name, "PIC16F628A");
    EXPECT_EQ(midrange.line, 6);
    EXPECT_EQ(midrange.algorithm, "FLASH0");
    EXPECT_EQ(midrange.programWords(), 2048u);
    EXPECT_EQ(midrange.eepromBytes(), 128u);
    EXPECT_EQ(midrange.deviceId, 0x1060) << "revision bits cleared";
    EXPECT_EQ(midrange.revisionMask, 0x1F);
    EXPECT_EQ(midrange.calibration, "retlw");
    ASSERT_EQ(midrange.configs.size(), 1u);
    EXPECT_EQ(midrange.configs[0].word, 1u);
    EXPECT_EQ(midrange.configs[0].erased, 0x3FFF);
    EXPECT_EQ(midrange.configs[0].bits, 0x3FFF);
    ASSERT_EQ(midrange.options.size(), 2u);
    EXPECT_EQ(midrange.options[1].option, "CP");
    EXPECT_EQ(midrange.options[1].setting, "OFF");
    EXPECT_EQ(midrange.options[1].mask, 0x2000);

    const DeviceEntry& pic18 = database.devices[1];
    EXPECT_EQ(pic18.name, "PIC18F4550") << "CR LF lines";
    EXPECT_EQ(pic18.algorithm, "18F_00") << "a tab between the words";
    EXPECT_EQ(pic18.eepromBytes(), 256u) << "a decimal value";
    EXPECT_FALSE(pic18.deviceId);
    EXPECT_EQ(pic18.writeBufferBytes, 32u);
    ASSERT_EQ(pic18.erases.size(), 1u);
    EXPECT_EQ(pic18.erases[0].target, "CHIP");
    EXPECT_EQ(pic18.erases[0].first, 0x053F3Fu);
    EXPECT_EQ(pic18.erases[0].second, 0x048F8Fu);
    EXPECT_EQ(pic18.configs[0].word, 5u);
}

TEST(DeviceDatabaseTest, OneNameReadsOnlyItsSection) {
    const DeviceDatabase database = readDeviceDatabase(kTwoDevices, "PIC18F4550");
    ASSERT_EQ(database.devices.size(), 1u);
    EXPECT_EQ(database.devices[0].name, "PIC18F4550");
    EXPECT_TRUE(readDeviceDatabase(kTwoDevices, "PIC99").devices.empty());
}

TEST(DeviceDatabaseTest, AFileItCannotReadIsRefusedWithItsLine) {
    const auto section = [](std::string rows) {
        return "#BEGIN\nPIC1\nPGM_TYPE FLASH0\nPGM_SIZE_WORD 0x03FF\nEEPROM_BYTE 0\n" + rows +
               "#END\n";
    };
    struct Case {
        std::string text;
        std::string error;
    };
    for (const Case& c : {
             Case{section("DEVID1 0x0F 0xZZ 0x1F\n"),
                  "line 6: DEVID1 of PIC1: \"0xZZ\" is not a number"},
             Case{section("CONFIG1 0x3FFF 0 0\n"), "line 6: CONFIG1 of PIC1: a value is missing"},
             Case{section("CFG1 CP ON 0x12000 0x0000\n"),
                  "line 6: CFG1 of PIC1: \"0x12000\" is too large"},
             Case{"#BEGIN\nPIC1\nPGM_SIZE_WORD 0x3FF\nEEPROM_BYTE 0\n#END\n",
                  "line 2: PIC1 has no PGM_TYPE"},
             Case{"#BEGIN\nPIC1\nPGM_TYPE FLASH0\nEEPROM_BYTE 0\n#END\n",
                  "line 2: PIC1 has no PGM_SIZE_WORD"},
             Case{"#BEGIN\nPIC1\nPGM_TYPE FLASH0\nPGM_SIZE_WORD 0x100000\n#END\n",
                  "line 4: PGM_SIZE_WORD of PIC1: \"0x100000\" is too large"},
             Case{section("") + "#BEGIN\nPIC2\nPGM_TYPE FLASH0\n", "line 7: #BEGIN without #END"},
             Case{section("") + "#BEGIN\n\n#END\n", "line 7: a section without a name"},
         }) {
        const DeviceDatabase database = readDeviceDatabase(c.text);
        EXPECT_EQ(database.error, c.error) << c.text;
        EXPECT_TRUE(database.devices.empty());
    }
}

TEST(DeviceDatabaseTest, BuiltInDatabaseIsTheProgramsDeviceFile) {
    std::ifstream file(std::string(CORVEX_DATA) + "/device6.ini", std::ios::binary);
    ASSERT_TRUE(file);
    std::ostringstream text;
    text << file.rdbuf();
    EXPECT_TRUE(builtInDeviceDatabase() == text.str())
        << "the emulator was built from another data/device6.ini: build it again";
    EXPECT_EQ(readDeviceDatabase(builtInDeviceDatabase()).error, "");
}

} // namespace
} // namespace corvex::sim
