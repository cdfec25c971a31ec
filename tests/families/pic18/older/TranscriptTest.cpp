// Byte-exact transcripts of the exchanges of the older PIC18 modules (PIC18F452, PIC18F252,
// PIC18F8720): program memory in 8 KiB blocks or in 16-byte chunks, the ID, configuration and
// device-ID reads, the blank check of the configuration side, the program write in 8-byte
// groups across the blocks, and the erase values. Where a reply would not fit a line the
// device is made small, or the PC's side alone is compared.

#include "families/pic18/Read.h"
#include "families/pic18/Verify.h"
#include "families/pic18/older/ConfigSpace.h"
#include "families/pic18/older/ProgramMemory.h"
#include "families/pic18/older/Runs.h"

#include "support/Pic18Bench.h"
#include "support/Pic18Transcripts.h"

#include <gtest/gtest.h>

#include <functional>

using namespace corvex;
using namespace std::string_literals;
namespace older = families::pic18::older;

namespace {

using test::kErased16;

// The device made 16 program words and 4 EEPROM bytes long, with 0x3412 in word 0.
void makeSmall(test::Pic18Bench& bench) {
    auto& values = bench.app().device.values;
    values.PGM_SIZE_WORD = 16;
    values.EEPROM_BYTE = 4;
    bench.chip().set(0x000000, 0x12);
    bench.chip().set(0x000001, 0x34);
}

// Every block of program memory is asked for with its address value and its length, answered
// in 16-byte portions released by the program's "@" and closed by the board's end mark. The
// 8 KiB blocks of a PIC18F452 (4 blocks) and of a part whose memory ends inside its second
// block: that one is asked for only as far as the memory goes.
TEST(PIC18_OlderTranscript, ProgramMemoryBlocks) {
    struct Case {
        std::int32_t words;
        std::vector<std::string> commands;
    };
    const Case cases[] = {
        {0x4000,
         {"NXrsp\x00\x00\x01\x00\x20\x00"s, "Xrsp\x00\x20\x01\x00\x20\x00"s,
          "Xrsp\x00\x40\x01\x00\x20\x00"s, "Xrsp\x00\x60\x01\x00\x20\x00"s}},
        {0x1008, {"NXrsp\x00\x00\x01\x00\x20\x00"s, "Xrsp\x00\x20\x01\x00\x00\x10"s}},
    };
    for (const Case& c : cases) {
        test::Pic18Bench bench("PIC18F452");
        App& app = bench.app();
        app.device.values.PGM_SIZE_WORD = c.words;
        bench.chip().set(0x2000, 0x5A);
        EXPECT_EQ(older::Read_PGM(app, older::kPIC18F452), "OK");
        std::string expected;
        for (std::size_t k = 0; k < c.commands.size(); ++k) {
            const std::size_t bytes = std::min<std::size_t>(0x2000, 2 * c.words - k * 0x2000);
            expected += c.commands[k] + std::string(bytes / 16, '@');
        }
        EXPECT_TRUE(bench.sent() == expected) << c.words;
        EXPECT_EQ(app.buffers.PGM_Buffer[0x2001], 0x5A); // the low byte, after the high
        EXPECT_EQ(bench.status(), "プログラムメモリ読み出し完了。 ");
    }
}

// A memory of one block short of 8 KiB, and the PIC18F8720's one read of the whole memory in
// 16-byte chunks, each answered with "@" at once: both ask for exactly the bytes they take and
// come out alike on the wire. The block's end mark is taken with it; the chunked read leaves
// the board's "@" after the last chunk for the next opening to drop.
TEST(PIC18_OlderTranscript, SmallBlockAndChunkedReads) {
    for (const auto* profile : {&older::kPIC18F452, &older::kPIC18F8720}) {
        test::Pic18Bench bench(std::string(profile->name));
        makeSmall(bench);
        EXPECT_EQ(older::Read_PGM(bench.app(), *profile), "OK");
        EXPECT_EQ(bench.transcript(), "> \"NXrsp\" 00 00 01 00 00 \" \"\n"
                                      "< 12 \"4\" FF FF FF FF FF FF FF FF FF FF FF FF FF FF\n"
                                      "> \"@\"\n"
                                      "< " +
                                          kErased16 +
                                          "\n"
                                          "> \"@\"\n"
                                          "< \"@\"\n")
            << profile->name;
        EXPECT_EQ(bench.app().buffers.PGM_Buffer[0], 0x34);
    }
}

// The ID, configuration and device-ID areas, 16 bytes each, each closed by the board's end
// mark, which the program checks; the same bytes for both openings of the first read (the
// input is dropped before or after the mode letter).
TEST(PIC18_OlderTranscript, ConfigurationSideRead) {
    struct Case {
        const older::Profile* profile;
        std::string config, deviceId;
    };
    const Case cases[] = {
        {&older::kPIC18F452, "00 \"'\" 0F 0F 00 01 85 00 0F C0 0F E0 0F \"@\" FF FF", "\"#\" 04"},
        {&older::kPIC18F8720, "00 \"'\" 0F 0F 83 03 85 00 FF C0 FF E0 FF \"@\" FF FF", "03 06"},
    };
    for (const Case& c : cases) {
        test::Pic18Bench bench(std::string(c.profile->name));
        EXPECT_EQ(older::Read_CFG(bench.app(), *c.profile), "OK");
        EXPECT_EQ(bench.transcript(), test::configSideRead("N", c.config, c.deviceId))
            << c.profile->name;
        EXPECT_EQ(bench.status(), "読み出し完了。 ");
    }
}

// A board that takes 5 ms to close each reply after the program's "@", while window events
// wake the program's wait every millisecond: every look that finds the 16 bytes waiting
// answers them again (at 1, 3 and 5 ms), in the ID read of each older module as in its other
// reads, and in its configuration verification, whose configuration read opens anew and is
// followed by no device-ID read; the engine's other modules answer once.
TEST(PIC18_OlderTranscript, EveryLookAtSixteenBytesAnswersThem) {
    struct Case {
        std::string device;
        std::function<void(App&)> read;
        std::string opening, acks, configOpening, config;
        std::string deviceId; // "" for no device-ID read
    };
    const Case cases[] = {
        {"PIC18F452", [](App& app) { older::Read_CFG(app, older::kPIC18F452); }, "NXrsc", "@@@",
         "Xrsc0", "00 \"'\" 0F 0F 00 01 85 00 0F C0 0F E0 0F \"@\" FF FF", "\"#\" 04"},
        {"PIC18F8720", [](App& app) { older::Read_CFG(app, older::kPIC18F8720); }, "NXrsc", "@@@",
         "Xrsc0", "00 \"'\" 0F 0F 83 03 85 00 FF C0 FF E0 FF \"@\" FF FF", "03 06"},
        {"PIC18F452", [](App& app) { families::pic18::Verify_CFG(app, older::kPIC18F452.engine); },
         "NXrsc", "@@@", "NXrsc0", "00 \"'\" 0F 0F 00 01 85 00 0F C0 0F E0 0F \"@\" FF FF", ""},
        {"PIC18F2550",
         [](App& app) { families::pic18::Read_CFG(app, families::pic18::kPIC18F2550); }, "nXrsc",
         "@", "Xrsc0", "00 05 1F 1F 00 83 85 00 0F C0 0F E0 0F \"@\" FF FF", "\"C\" 12"},
    };
    for (const Case& c : cases) {
        test::Pic18Bench bench(c.device);
        bench.board().timing().replyLatency = std::chrono::milliseconds(5);
        bench.host().eventEvery = std::chrono::milliseconds(1);
        c.read(bench.app());
        const std::string acks = "> \"" + c.acks + "\"\n< \"@\"\n";
        std::string expected = "> \"" + c.opening + " \" 00 01 00 00 10\n< " + kErased16 + "\n" +
                               acks + "> \"" + c.configOpening + "\" 00 01 00 00 10\n< " +
                               c.config + "\n" + acks;
        if (!c.deviceId.empty())
            expected += "> \"Xrsc?\" FF FF 00 00 10\n< " + c.deviceId +
                        " FF FF FF FF FF FF FF FF FF FF FF FF FF FF\n" + acks;
        EXPECT_EQ(bench.transcript(), expected) << c.device;
    }
}

// The 8 ID bytes, then with a new opening 256 configuration bytes, each portion of 16 released
// by the program's "@" at every multiple of 8 bytes waiting; both replies closed by the end
// mark.
TEST(PIC18_OlderTranscript, ConfigurationBlankCheck) {
    test::Pic18Bench bench("PIC18F452");
    EXPECT_EQ(older::Blank_CFG(bench.app(), older::kPIC18F452), "OK");
    std::string expected = "> \"NXrsc \" 00 01 00 00 08\n"
                           "< FF FF FF FF FF FF FF FF \"@\"\n"
                           "> \"NXrsc0\" 00 01 00 01 00\n"
                           "< 00 \"'\" 0F 0F 00 01 85 00 0F C0 0F E0 0F \"@\" FF FF\n";
    for (int portion = 1; portion < 16; ++portion)
        expected += "> \"@\"\n< " + kErased16 + "\n";
    expected += "> \"@\"\n< \"@\"\n";
    EXPECT_EQ(bench.transcript(), expected);
}

// The chip erase sends the device's two values of ERASE3C0005-04_CHIP as two 3-byte writes.
TEST(PIC18_OlderTranscript, ChipEraseValues) {
    for (const auto* profile : {&older::kPIC18F452, &older::kPIC18F8720}) {
        test::Pic18Bench bench(std::string(profile->name));
        EXPECT_EQ(older::Chip_Erase(bench.app(), *profile), "OK");
        EXPECT_EQ(bench.transcript(), "> \"NXbd\" 00 00 00 04 00 80\n"
                                      "< \"@\"\n");
        EXPECT_EQ(bench.status(), std::string(profile->chipErased) + " ");
    }
}

// The program write: 0x000000 and the block count + 1, then for each offset of a block the 8
// bytes at that offset of every block in chip order, each after the board's answer to the
// group before. A part of 2 blocks (PIC18F242) and one of 4 (PIC18F452).
TEST(PIC18_OlderTranscript, ProgramWriteGroups) {
    for (const auto& [device, blocks] :
         std::vector<std::pair<std::string, std::size_t>>{{"PIC18F242", 2}, {"PIC18F452", 4}}) {
        test::Pic18Bench bench(device);
        App& app = bench.app();
        auto& buffer = app.buffers.PGM_Buffer;
        for (std::size_t a = 0; a < blocks * 0x2000; ++a)
            buffer[a] = static_cast<std::uint8_t>(a * 13 + a / 0x2000);
        EXPECT_EQ(older::Write_PGM(app, older::kPIC18F452), "OK");
        std::string expected = "NXwem\x00\x00\x00\x00\x00"s;
        expected.push_back(static_cast<char>(blocks + 1));
        for (std::size_t offset = 0; offset < 0x2000; offset += 8)
            for (std::size_t block = 0; block < blocks; ++block)
                for (std::size_t i = 0; i < 8; ++i)
                    expected.push_back(
                        static_cast<char>(buffer[pic18ImageIndex(block * 0x2000 + offset + i)]));
        EXPECT_TRUE(bench.sent() == expected) << device;
        EXPECT_EQ(bench.chip().read(0x2000 * (blocks - 1) + 0x1FF1),
                  buffer[pic18ImageIndex(0x2000 * (blocks - 1) + 0x1FF1)]);
        EXPECT_EQ(bench.status(), "プログラムメモリのプログラミングに成功しました。 ");
    }
}

} // namespace
