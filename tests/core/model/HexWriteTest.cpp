#include "core/model/HexWrite.h"
#include "core/model/HexLoad.h"
#include "core/model/Parity.h"

#include "support/BufferBench.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace corvex;
using corvex::test::BufferBench;

namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find("\r\n", pos);
        out.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    return out;
}

std::size_t countStarting(const std::vector<std::string>& ls, std::string_view prefix) {
    return std::count_if(ls.begin(), ls.end(),
                         [&](const auto& l) { return l.starts_with(prefix); });
}

} // namespace

TEST(HexWrite1214, ErasedFourteenBitDeviceWithEeprom) {
    BufferBench bench("FLASH4", "PIC16F628A", 2048, 128);
    bench.erase();
    const std::string text = hexText1214(bench.buffers, bench.device);
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
    const auto ls = lines(text);
    ASSERT_EQ(ls.size(), 256u + 16 + 16 + 4);
    EXPECT_EQ(ls[0], ":10000000FF3FFF3FFF3FFF3FFF3FFF3FFF3FFF3F00");
    EXPECT_TRUE(ls[255].starts_with(":100FF000"));
    EXPECT_EQ(ls[256], ":10420000FF00FF00FF00FF00FF00FF00FF00FF00B6");
    EXPECT_TRUE(ls[271].starts_with(":1042F000"));
    EXPECT_TRUE(ls[272].starts_with(":10800000FF00"));
    EXPECT_TRUE(ls[287].starts_with(":1080F000"));
    EXPECT_EQ(ls[288], ":08400000FF3FFF3FFF3FFF3FC0");
    EXPECT_EQ(ls[289], ":02400E00FF3F72");
    EXPECT_EQ(ls[290], ":10401000FF3FFF3FFF3FFF3FFF3FFF3FFF3FFF3FB0");
    EXPECT_EQ(ls[291], ":00000001FF");
}

TEST(HexWrite1214, TwelveBitDevice) {
    BufferBench bench("10F2", "PIC10F200", 256, 0);
    bench.erase();
    bench.buffers.CFG_Image[14] = 0x0F;
    bench.buffers.CFG_Image[15] = 0xEB;
    const auto ls = lines(hexText1214(bench.buffers, bench.device));
    ASSERT_EQ(ls.size(), 32u + 3);
    EXPECT_EQ(countStarting(ls, ":10"), 32u);
    EXPECT_EQ(ls[32], ":08400000FF0FFF0FFF0FFF0F80");
    EXPECT_EQ(ls[33], ":021FFE00EB0FE7");
    EXPECT_EQ(countStarting(ls, ":10401000"), 0u);
    EXPECT_EQ(ls[34], ":00000001FF");
}

TEST(HexWrite1214, NoEepromRecordsWithoutEeprom) {
    BufferBench bench("FLASH2", "PIC16F73", 4096, 0);
    const auto ls = lines(hexText1214(bench.buffers, bench.device));
    EXPECT_EQ(countStarting(ls, ":10420000"), 0u);
    EXPECT_EQ(countStarting(ls, ":10800000"), 0u);
}

TEST(HexWrite1214, Pic16F74IdWordsAre3F8n) {
    BufferBench bench("FLASH2", "PIC16F74", 4096, 0);
    for (int k = 0; k < 4; ++k) {
        bench.buffers.CFG_Image[2 * k] = 0x12;
        bench.buffers.CFG_Image[2 * k + 1] = static_cast<std::uint8_t>(0xF1 + k);
    }
    const auto ls = lines(hexText1214(bench.buffers, bench.device));
    EXPECT_TRUE(ls[512].starts_with(":08400000813F823F833F843F")) << ls[512];
}

TEST(HexWrite1214, LastShortGroupIsWrittenToo) {
    BufferBench bench("FLASH4", "PIC16F84A", 1020, 20);
    bench.erase();
    const auto ls = lines(hexText1214(bench.buffers, bench.device));
    EXPECT_TRUE(ls[127].starts_with(":0807F000")) << ls[127];
    EXPECT_TRUE(ls[130].starts_with(":08422000")) << ls[130];
}

// The enhanced midrange devices, whatever their size, and any 14-bit device beyond 8K words
// are written as gpasm writes them: with upper addresses, the configuration space at 0x10000
// and EEPROM at 0x1E000. Other tools (gpdasm, programmers) read a configuration word at 0x400E
// as program memory.
TEST(HexWrite1214, EnhancedMidrangeAndLargeDevicesGetTheAssemblersLayout) {
    struct Case {
        const char* type;
        const char* name;
        int words;
        const char* lastProgram;
    };
    for (const Case c : {Case{"FLASH0", "PIC16F1823", 2048, ":100FF000"},
                         Case{"FLASH0", "PIC16F1939", 16384, ":107FF000"}}) {
        SCOPED_TRACE(c.name);
        BufferBench bench(c.type, c.name, c.words, 256);
        bench.erase();
        const auto ls = lines(hexText1214(bench.buffers, bench.device));
        const std::size_t p = c.words / 8; // program records
        ASSERT_EQ(ls.size(), 1 + p + 1 + 3 + 32 + 1u);
        EXPECT_EQ(ls[0], ":020000040000FA");
        EXPECT_TRUE(ls[p].starts_with(c.lastProgram));
        EXPECT_EQ(ls[p + 1], ":020000040001F9");
        EXPECT_TRUE(ls[p + 2].starts_with(":08000000FF3F"));
        EXPECT_TRUE(ls[p + 3].starts_with(":02000E00FF3F"));
        EXPECT_TRUE(ls[p + 4].starts_with(":10001000FF3F"));
        EXPECT_TRUE(ls[p + 5].starts_with(":10E00000FF00"));
        EXPECT_TRUE(ls[p + 36].starts_with(":10E1F000FF00"));
        EXPECT_EQ(ls[p + 37], ":00000001FF");
        EXPECT_EQ(countStarting(ls, ":02400E00"), 0u);
    }
}

TEST(HexWrite18, SegmentsAfterEachFull64KiB) {
    BufferBench bench("18F_00", "PIC18F8722", 65536, 1024);
    bench.erase();
    const auto ls = lines(hexText18(bench.buffers, bench.device, bench.value));
    EXPECT_EQ(ls[0], ":020000040000FA");
    EXPECT_TRUE(ls[4096].starts_with(":10FFF000"));
    EXPECT_EQ(ls[4097], ":020000040001F9");
    EXPECT_TRUE(ls[4098].starts_with(":10000000"));
    EXPECT_TRUE(ls[8193].starts_with(":10FFF000"));
    EXPECT_EQ(ls[8194], ":020000040002F8");
    EXPECT_EQ(ls[8195], ":0200000400F00A");
}

TEST(HexWrite18, EepromConfigurationAndId) {
    BufferBench bench("18F_00", "PIC18F4550", 16384, 256);
    bench.erase();
    bench.value[1] = 0x0F08;
    bench.value[7] = 0x400F;
    for (int j = 0; j < 8; ++j)
        bench.buffers.ID_Buffer[j] = static_cast<std::uint8_t>(j + 1);
    bench.buffers.PGM_Buffer[0] = 0x34; // device byte 1
    bench.buffers.PGM_Buffer[1] = 0x12; // device byte 0
    const auto ls = lines(hexText18(bench.buffers, bench.device, bench.value));
    EXPECT_TRUE(ls[1].starts_with(":10000000123"));
    const std::size_t ee = 1 + 2048;
    EXPECT_EQ(ls[ee], ":0200000400F00A");
    EXPECT_TRUE(ls[ee + 1].starts_with(":10000000FFFF"));
    EXPECT_TRUE(ls[ee + 16].starts_with(":1000F000"));
    EXPECT_EQ(ls[ee + 17], ":020000040030CA");
    EXPECT_TRUE(ls[ee + 18].starts_with(":0E000000080F"));
    EXPECT_TRUE(ls[ee + 18].substr(9, 28).ends_with("0F40")) << ls[ee + 18];
    EXPECT_EQ(ls[ee + 19], ":020000040020DA");
    EXPECT_EQ(ls[ee + 20], ":080000000102030405060708D4");
    EXPECT_EQ(ls[ee + 21], ":00000001FF");
    EXPECT_EQ(ls.size(), ee + 22);
    EXPECT_EQ(bench.buffers.CFG_Bytes[0], 0x08);
    EXPECT_EQ(bench.buffers.CFG_Bytes[1], 0x0F);
}

// What a writer saves, its reader loads back into the same places.
TEST(HexRoundTrip, EveryFamilyReadsBackWhatItWrote) {
    struct Case {
        const char* type;
        const char* name;
        int words;
        int eeprom;
    };
    const Case cases[] = {
        {"10F2", "PIC10F206", 512, 0},        {"FLASH4", "PIC16F877A", 8192, 256},
        {"FLASH4", "PIC16F887", 8192, 256},   {"EPROM2", "PIC16C622", 2048, 0},
        {"18F_00", "PIC18F4550", 16384, 256}, {"18F_00", "PIC18F8722", 65536, 1024}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BufferBench from(c.type, c.name, c.words, c.eeprom);
        from.device.WRITE_BUFFER_SIZE_BYTE = 64;
        from.erase();
        const bool pic18 = std::string_view(c.type).starts_with("18");
        for (int w = 0; w < c.words; w += 7) {
            from.buffers.PGM_Buffer[2 * w] =
                static_cast<std::uint8_t>(pic18 ? w * 3 : (w * 3) & 0x0F);
            from.buffers.PGM_Buffer[2 * w + 1] = static_cast<std::uint8_t>(w);
        }
        if (std::string_view(c.type) == "EPROM2")
            from.erase();
        for (int n = 0; n < c.eeprom; ++n)
            from.buffers.EE_Buffer[pic18 ? n : 2 * n + 1] = static_cast<std::uint8_t>(n * 5);
        for (int k = 0; k < 8; ++k)
            from.buffers.ID_Buffer[k] = static_cast<std::uint8_t>(0xA0 + k);
        from.buffers.CFG_Image[1] = 0x0A;
        from.buffers.CFG_Image[7] = 0x03;
        from.buffers.CFG_Image[14] = 0x0F;
        from.buffers.CFG_Image[15] = 0xE5;
        for (int k = 1; k <= 7; ++k)
            from.value[k] = 0x1000 * k + k;

        test::TempDir folder;
        const std::string path = folder.file("image.hex");
        const std::string text = pic18 ? hexText18(from.buffers, from.device, from.value)
                                       : hexText1214(from.buffers, from.device);
        ASSERT_TRUE(saveHexText(path, text).ok);

        BufferBench to(c.type, c.name, c.words, c.eeprom);
        to.device.WRITE_BUFFER_SIZE_BYTE = 64;
        to.erase();
        const auto outcome = pic18 ? loadHexFile18(to.buffers, to.device, to.cfg(), path)
                                   : loadHexFile1214(to.buffers, to.device, to.cfg(), path);
        ASSERT_TRUE(outcome.ok) << outcome.extra;
        EXPECT_TRUE(std::equal(from.buffers.PGM_Buffer.begin(),
                               from.buffers.PGM_Buffer.begin() + 2 * c.words,
                               to.buffers.PGM_Buffer.begin()));
        EXPECT_EQ(from.buffers.EE_Buffer, to.buffers.EE_Buffer);
        if (pic18) {
            EXPECT_EQ(from.buffers.ID_Buffer, to.buffers.ID_Buffer);
            for (int k = 1; k <= 7; ++k)
                EXPECT_EQ(to.value[k], from.value[k]);
            EXPECT_EQ(to.buffers.LastAddressOfUserCodeForPIC18_Word, c.words);
        } else {
            EXPECT_EQ(to.cfgWord(7),
                      from.cfgWord(7) | (std::string_view(c.type) == "EPROM2" ? 0xC000 : 0));
            EXPECT_EQ(to.buffers.CFG_Image[1] & 0x0F, 0x0A);
            EXPECT_EQ(to.buffers.CFG_Image[7] & 0x0F, 0x03);
        }
    }
}

TEST(HexSave, ReplacesAFileWholeAndReportsAFailure) {
    test::TempDir folder;
    const std::string path = folder.write("old.hex", "old contents");
    EXPECT_TRUE(saveHexText(path, ":00000001FF\r\n").ok);
    EXPECT_EQ(folder.read("old.hex"), ":00000001FF\r\n");

    const std::string missing = folder.file("no/such/folder/x.hex");
    const auto outcome = saveHexText(missing, ":00000001FF\r\n");
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, "ファイルを保存できませんでした。");
    EXPECT_EQ(outcome.extra, missing);

    test::ReadOnlyFolder readOnly(folder.path());
    if (!readOnly.enforced())
        GTEST_SKIP() << "no way to make a folder read-only here";
    EXPECT_FALSE(saveHexText(path, "new").ok);
    EXPECT_EQ(folder.read("old.hex"), ":00000001FF\r\n");
}
