// Byte-exact transcripts of every exchange of the PIC18 engine, on a device made small (16
// program words, 4 EEPROM bytes) so that each reply fits a line.

#include "families/pic18/PIC18_Blank.h"
#include "families/pic18/PIC18_DeviceCheck.h"
#include "families/pic18/PIC18_Read.h"

#include "support/Pic18Bench.h"

#include <gtest/gtest.h>

using namespace corvex;

namespace {

class Pic18Transcript : public testing::Test {
protected:
    Pic18Transcript() {
        auto& values = bench.app().device.values;
        values.PGM_SIZE_WORD = 16;
        values.EEPROM_BYTE = 4;
        bench.chip().set(0x000000, 0x12);
        bench.chip().set(0x000001, 0x34);
        bench.chip().setEeprom(1, 0x5A);
    }

    std::string transcript() { return bench.transcript(); }

    test::Pic18Bench bench{"PIC18F1320"};
};

// 16 erased bytes.
const std::string kErased16 = "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF";
// The 16 configuration bytes of an erased PIC18F1320 (0x40 at 0x30000D: EBTRB off).
const std::string kConfig16 = "00 CF 0F 1F 00 80 85 00 03 C0 03 E0 03 \"@\" FF FF";

// The mode letter, "X" "r" "s" "c", the device ID's address + 1 and the count 2; the two ID
// bytes (revision and low ID bits first) and the end mark.
TEST_F(Pic18Transcript, DeviceCheck) {
    EXPECT_EQ(pic18::Device_ID_Check(bench.app(), pic18::kPIC18F1320), "OK");
    EXPECT_EQ(transcript(), "> \"nXrsc?\" FF FF 00 00 02\n"
                            "< C3 07 \"@\"\n");
}

// Two chunks of 16 bytes in chip order, each answered with "@" at once; the board's closing
// "@" is left for the next opening to drop.
TEST_F(Pic18Transcript, ProgramMemoryRead) {
    pic18::Read_PGM(bench.app(), pic18::kPIC18F1320);
    EXPECT_EQ(transcript(), "> \"nXrsp\" 00 00 01 00 00 \" \"\n"
                            "< 12 \"4\" FF FF FF FF FF FF FF FF FF FF FF FF FF FF\n"
                            "> \"@\"\n"
                            "< " +
                                kErased16 +
                                "\n"
                                "> \"@\"\n"
                                "< \"@\"\n");
    EXPECT_EQ(bench.app().buffers.PGM_Buffer[0], 0x34);
}

TEST_F(Pic18Transcript, EepromRead) {
    pic18::Read_EE(bench.app(), pic18::kPIC18F1320);
    EXPECT_EQ(transcript(), "> \"nXrsd\" 00 00 01 00 00 04\n"
                            "< FF \"Z\" FF FF \"@\"\n");
}

// One opening, then the ID, configuration and device-ID areas, 16 bytes each, released by
// the program's "@" into the board's "@".
TEST_F(Pic18Transcript, ConfigurationSideRead) {
    pic18::Read_CFG(bench.app(), pic18::kPIC18F1320);
    EXPECT_EQ(transcript(), "> \"nXrsc \" 00 01 00 00 10\n"
                            "< " +
                                kErased16 +
                                "\n"
                                "> \"@\"\n"
                                "< \"@\"\n"
                                "> \"Xrsc0\" 00 01 00 00 10\n"
                                "< " +
                                kConfig16 +
                                "\n"
                                "> \"@\"\n"
                                "< \"@\"\n"
                                "> \"Xrsc?\" FF FF 00 00 10\n"
                                "< C3 07 FF FF FF FF FF FF FF FF FF FF FF FF FF FF\n"
                                "> \"@\"\n"
                                "< \"@\"\n");
}

// The word count goes out; the AND of the high bytes and of the low bytes comes back.
TEST_F(Pic18Transcript, ProgramBlankCheck) {
    pic18::Blank_PGM(bench.app(), pic18::kPIC18F1320);
    EXPECT_EQ(transcript(), "> \"nXbs\" 00 00 01 00 00 10\n"
                            "< \"4\" 12 \"@\"\n");
}

TEST_F(Pic18Transcript, EepromBlankCheck) {
    pic18::Blank_EE(bench.app(), pic18::kPIC18F1320);
    EXPECT_EQ(transcript(), "> \"nXrsd\" 00 00 01 00 00 04\n"
                            "< FF \"Z\" FF FF \"@\"\n");
}

// The 8 ID bytes, then, with a new opening, 256 configuration bytes in 16 portions released
// by the program's "@".
TEST_F(Pic18Transcript, ConfigurationBlankCheck) {
    EXPECT_EQ(pic18::Blank_CFG(bench.app(), pic18::kPIC18F1320), "OK");
    std::string expected = "> \"nXrsc \" 00 01 00 00 08\n"
                           "< FF FF FF FF FF FF FF FF \"@\"\n"
                           "> \"nXrsc0\" 00 01 00 01 00\n"
                           "< " +
                           kConfig16 + "\n";
    for (int portion = 1; portion < 16; ++portion)
        expected += "> \"@\"\n< " + kErased16 + "\n";
    expected += "> \"@\"\n< \"@\"\n";
    EXPECT_EQ(transcript(), expected);
}

} // namespace
