// Byte-exact transcripts of every exchange of the PIC18 engine, on a device made small (16
// program words, 4 EEPROM bytes) so that each reply fits a line.

#include "families/pic18/Blank.h"
#include "families/pic18/DeviceCheck.h"
#include "families/pic18/Read.h"
#include "families/pic18/Verify.h"
#include "families/pic18/Write.h"

#include "support/Pic18Bench.h"
#include "support/Pic18Transcripts.h"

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

using test::kErased16;
// The 16 configuration bytes of an erased PIC18F1320 (0x40 at 0x30000D: EBTRB off).
const std::string kConfig16 = "00 CF 0F 1F 00 80 85 00 03 C0 03 E0 03 \"@\" FF FF";

// The mode letter, "X" "r" "s" "c", the device ID's address + 1 and the count 2; the two ID
// bytes (revision and low ID bits first) and the end mark.
TEST_F(Pic18Transcript, DeviceCheck) {
    EXPECT_EQ(families::pic18::Device_ID_Check(bench.app(), families::pic18::kPIC18F1320), "OK");
    EXPECT_EQ(transcript(), "> \"nXrsc?\" FF FF 00 00 02\n"
                            "< C3 07 \"@\"\n");
}

// Two chunks of 16 bytes in chip order, each answered with "@" at once; the board's closing
// "@" is left for the next opening to drop.
TEST_F(Pic18Transcript, ProgramMemoryRead) {
    families::pic18::Read_PGM(bench.app(), families::pic18::kPIC18F1320);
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
    families::pic18::Read_EE(bench.app(), families::pic18::kPIC18F1320);
    EXPECT_EQ(transcript(), "> \"nXrsd\" 00 00 01 00 00 04\n"
                            "< FF \"Z\" FF FF \"@\"\n");
}

// One opening, then the ID, configuration and device-ID areas, 16 bytes each, released by
// the program's "@" into the board's "@".
TEST_F(Pic18Transcript, ConfigurationSideRead) {
    families::pic18::Read_CFG(bench.app(), families::pic18::kPIC18F1320);
    EXPECT_EQ(transcript(), test::configSideRead("n", kConfig16, "C3 07"));
}

// The word count goes out; the AND of the high bytes and of the low bytes comes back.
TEST_F(Pic18Transcript, ProgramBlankCheck) {
    families::pic18::Blank_PGM(bench.app(), families::pic18::kPIC18F1320);
    EXPECT_EQ(transcript(), "> \"nXbs\" 00 00 01 00 00 10\n"
                            "< \"4\" 12 \"@\"\n");
}

TEST_F(Pic18Transcript, EepromBlankCheck) {
    families::pic18::Blank_EE(bench.app(), families::pic18::kPIC18F1320);
    EXPECT_EQ(transcript(), "> \"nXrsd\" 00 00 01 00 00 04\n"
                            "< FF \"Z\" FF FF \"@\"\n");
}

// The 8 ID bytes, then, with a new opening, 256 configuration bytes in 16 portions released
// by the program's "@".
TEST_F(Pic18Transcript, ConfigurationBlankCheck) {
    EXPECT_EQ(families::pic18::Blank_CFG(bench.app(), families::pic18::kPIC18F1320), "OK");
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

// The counts of the program-memory exchanges at the full size of the PIC18F2550 group
// (16 Ki words, a write buffer of 32 bytes) and of the PIC18F8722 (64 Ki words, 128 KiB, 64
// bytes): the read's bytes, the blank check's words, the verify's bytes of one word more, and
// the write's block count - 1 and write buffer in 8-byte units. The board is silent after
// each request so that only the request is sent.
TEST(PIC18_FullSizeRequests, TheCountsOfEachModule) {
    using namespace std::string_literals;
    struct Request {
        std::string (*run)(App&, const families::pic18::Profile&);
        std::string command;
        std::string pic18F2550, pic18F8722;
    };
    const Request requests[] = {
        {families::pic18::Read_PGM, "Xrsp", "nXrsp\x00\x00\x01\x00\x80\x00"s,
         "nXrsp\x00\x00\x01\x02\x00\x00"s},
        {families::pic18::Blank_PGM, "Xbs", "nXbs\x00\x00\x01\x00\x40\x00"s,
         "nXbs\x00\x00\x01\x01\x00\x00"s},
        {families::pic18::Verify_PGM, "Xrsp", "nXrsp\x00\x00\x01\x00\x80\x02"s,
         "nXrsp\x00\x00\x01\x02\x00\x02"s},
        {families::pic18::Write_PGM, "Xwes", "nXwes\x00\x00\x00\x0F\xFF\x04"s,
         "nXwes\x00\x00\x00\x3F\xFF\x08"s},
    };
    const std::pair<const char*, const families::pic18::Profile*> devices[] = {
        {"PIC18F2550", &families::pic18::kPIC18F2550},
        {"PIC18F8722", &families::pic18::kPIC18F8722}};
    for (const Request& request : requests)
        for (const auto& [device, sheet] : devices) {
            test::Pic18Bench bench(device);
            bench.board().inject(sim::Fault::silence(request.command));
            EXPECT_NE(request.run(bench.app(), *sheet), "OK") << request.command;
            EXPECT_EQ(bench.sent(), sheet == &families::pic18::kPIC18F2550 ? request.pic18F2550
                                                                           : request.pic18F8722)
                << device << " " << request.command;
        }
}

} // namespace
