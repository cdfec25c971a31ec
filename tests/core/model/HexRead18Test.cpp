#include "core/model/HexLoad.h"
#include "core/model/HexRecords.h"

#include "support/BufferBench.h"

#include <gtest/gtest.h>

using namespace corvex;
using corvex::test::BufferBench;
using corvex::test::hexFixture;
using corvex::test::hexRecord;

namespace {

std::string upper(std::uint16_t u) {
    return hexRecord(0, {static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u)},
                     hex::ExtendedLinear);
}

const std::string End = ":00000001FF\r\n";

struct Read18 : ::testing::Test {
    BufferBench bench{"18F_00", "PIC18F4550", 16384, 256};

    Read18() {
        bench.device.WRITE_BUFFER_SIZE_BYTE = 32;
        bench.erase();
    }
    HexLoadOutcome loadText(const std::string& text) {
        return loadHex18(bench.buffers, bench.device, bench.cfg(), text);
    }
};

} // namespace

TEST_F(Read18, FillsProgramIdConfigurationAndEepromByUpperAddress) {
    const auto outcome =
        loadHexFile18(bench.buffers, bench.device, bench.cfg(), hexFixture("pic18.hex"));
    ASSERT_TRUE(outcome.ok) << outcome.extra;
    const auto& b = bench.buffers;
    // Device byte 0 (0x12) at index 1, byte 1 (0x34) at index 0.
    EXPECT_EQ(b.PGM_Buffer[0], 0x34);
    EXPECT_EQ(b.PGM_Buffer[1], 0x12);
    EXPECT_EQ(b.PGM_Buffer[9], 0x41);
    EXPECT_EQ(b.PGM_Buffer[8], 0x42);
    EXPECT_EQ(b.PGM_Buffer[11], 0x43);
    EXPECT_EQ(b.PGM_Buffer[10], 0xFF);
    EXPECT_EQ(b.PGM_Buffer[0x10001], 0xAA); // under the upper address 0x0001
    EXPECT_EQ(b.PGM_Buffer[0x10000], 0x55);
    for (int j = 0; j < 8; ++j)
        EXPECT_EQ(b.ID_Buffer[j], j + 1);
    EXPECT_EQ(b.CFG_Bytes[0], 0x08);
    EXPECT_EQ(b.CFG_Bytes[13], 0x40);
    EXPECT_EQ(bench.value[1], 0x0F08);
    EXPECT_EQ(bench.value[2], 0x1E1F);
    EXPECT_EQ(bench.value[7], 0x400F);
    EXPECT_EQ(b.EE_Buffer[0], 0x11);
    EXPECT_EQ(b.EE_Buffer[3], 0x44);
    EXPECT_EQ(b.EE_Buffer[0x1E], 0x99);
    // The device ID under 0x003F is not loaded anywhere.
    EXPECT_EQ(b.LastAddressOfUserCodeForPIC18_Word, 16384); // code beyond the device: capped
    EXPECT_EQ(b.LastAddressOfUserDataForPIC18_Byte, 0x1F);
    EXPECT_EQ(outcome.idDigits, "12345678");
    EXPECT_EQ(b.ID_Text, "FFFF");
    EXPECT_EQ(b.Hex_Load_Msg, "OK");
}

TEST_F(Read18, ConfigurationRecordThroughMaskAndOption) {
    bench.mask[1] = 0x0F00;
    bench.option[1] = 0x0001;
    ASSERT_TRUE(loadText(upper(0x30) + hexRecord(0, {0x08, 0x0F, 0x1F, 0x1E}) + End).ok);
    EXPECT_EQ(bench.value[1], 0x0F01);
    EXPECT_EQ(bench.value[2], 0x1E1F);
}

TEST_F(Read18, ProgramEndInWholeWriteBlocks) {
    struct Case {
        std::uint8_t writeBuffer;
        std::uint16_t lastByte; // device address of the last byte in the file
        int words;
    };
    const Case cases[] = {
        {64, 99, 64},  // end 100: two blocks of 64 bytes
        {64, 126, 64}, // end 127: (127 + 1) / 64 is two blocks exactly
        {8, 20, 16},   // a write buffer below 16 counts as 16
        {32, 0, 16},   // a single byte still makes one block
    };
    for (const auto& c : cases) {
        bench.erase();
        bench.device.WRITE_BUFFER_SIZE_BYTE = c.writeBuffer;
        ASSERT_TRUE(loadText(hexRecord(c.lastByte, {0x00}) + End).ok);
        EXPECT_EQ(bench.buffers.LastAddressOfUserCodeForPIC18_Word, c.words) << c.lastByte;
    }
}

TEST_F(Read18, EndsCoverRecordsInAnyOrder) {
    ASSERT_TRUE(loadText(hexRecord(0x0100, {0x00, 0x01}) + hexRecord(0x0000, {0x00, 0x01}) +
                         upper(0xF0) + hexRecord(0x0010, {0x01}) + hexRecord(0x0000, {0x02}) + End)
                    .ok);
    EXPECT_EQ(bench.buffers.LastAddressOfUserCodeForPIC18_Word, 0x90); // 0x102 bytes up to 0x120
    EXPECT_EQ(bench.buffers.LastAddressOfUserDataForPIC18_Byte, 0x11);
}

TEST_F(Read18, UsageReport) {
    const auto outcome = loadText(hexRecord(0x007E, {0x00, 0x01}) + upper(0xF0) +
                                  hexRecord(0x0010, std::vector<std::uint8_t>(16, 0x00)) + End);
    ASSERT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.message, "ファイルロード完了。\r\n"
                               "データ最終アドレス ( コードメモリ≒0x0009F , EEPROMメモリ≒0x001F ) "
                               "[byte換算]\r\n"
                               "使用率 ( コードメモリ≒0% , EEPROMメモリ≒12% )");
}

TEST_F(Read18, UsageReportWithoutEepromAndWithoutProgramSize) {
    bench.device.EEPROM_BYTE = 0;
    bench.device.PGM_SIZE_WORD = 100;
    bench.device.WRITE_BUFFER_SIZE_BYTE = 2;
    auto outcome = loadText(hexRecord(56, {0x00}) + End);
    ASSERT_TRUE(outcome.ok);
    EXPECT_EQ(bench.buffers.LastAddressOfUserCodeForPIC18_Word, 32);
    EXPECT_EQ(outcome.message, "ファイルロード完了。\r\n"
                               "データ最終アドレス ( コードメモリ≒0x0003F , EEPROMメモリ≒0x0000 ) "
                               "[byte換算]\r\n"
                               "使用率 ( コードメモリ≒32% , EEPROMメモリ≒0% )");
    bench.device.PGM_SIZE_WORD = 0;
    outcome = loadText(hexRecord(0, {0x00}) + End);
    ASSERT_TRUE(outcome.ok);
    EXPECT_NE(outcome.message.find("コードメモリ≒0% "), std::string::npos);
}

TEST_F(Read18, PercentagesAreWorkedInFloatingPoint) {
    bench.device.PGM_SIZE_WORD = 100;
    bench.device.WRITE_BUFFER_SIZE_BYTE = 16;
    bench.device.EEPROM_BYTE = 100;
    // EEPROM end 29 of 100: 0.29 x 100 is just under 29.
    const auto outcome = loadText(upper(0xF0) + hexRecord(28, {0x00}) + End);
    ASSERT_TRUE(outcome.ok);
    EXPECT_NE(outcome.message.find("EEPROMメモリ≒28% )"), std::string::npos) << outcome.message;
}

TEST_F(Read18, SkippedLinesReplaceTheUsageReport) {
    const auto outcome = loadText(";PIC18F4550\r\n" + hexRecord(0, {1, 2}) + End);
    ASSERT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.message, "1行目はＨＥＸデータでないので読み飛ばしました。");
    EXPECT_EQ(bench.buffers.LastAddressOfUserCodeForPIC18_Word, 16);
}

TEST_F(Read18, OddRecordLengthsAreBytesAndOtherUpperAddressesAreIgnored) {
    ASSERT_TRUE(
        loadText(hexRecord(0x0001, {0xAB}) + upper(0x40) + hexRecord(0, {1, 2, 3}) + End).ok);
    EXPECT_EQ(bench.buffers.PGM_Buffer[0], 0xAB);
}

TEST_F(Read18, RecordsOutsideTheBuffersAreRefusedAndLeaveEverythingAsItWas) {
    struct Case {
        const char* file;
        std::string extra;
    };
    const Case cases[] = {
        {"pic18_id_out_of_range.hex", "3行目のアドレス0x200004は読み込める範囲の外です。"},
        {"pic18_eeprom_out_of_range.hex", "2行目のアドレス0xF007F8は読み込める範囲の外です。"},
        {"pic18_beyond_128k.hex", "2行目のアドレス0x20000は読み込める範囲の外です。"},
        {"bad_checksum.hex", "2行目のチェックサムが合いません。"},
    };
    for (const auto& c : cases) {
        bench.poison();
        bench.buffers.LastAddressOfUserCodeForPIC18_Word = 7;
        const auto outcome =
            loadHexFile18(bench.buffers, bench.device, bench.cfg(), hexFixture(c.file));
        EXPECT_FALSE(outcome.ok) << c.file;
        EXPECT_EQ(outcome.message, "ファイルをロードできませんでした。");
        EXPECT_EQ(outcome.extra, c.extra);
        EXPECT_EQ(hexFileRefusal(bench.device, hexFixture(c.file)), c.extra) << c.file;
        EXPECT_EQ(bench.buffers.Hex_Load_Msg, "NG");
        EXPECT_EQ(bench.buffers.LastAddressOfUserCodeForPIC18_Word, 7);
        EXPECT_EQ(bench.buffers.PGM_Buffer[0], 0x5A);
        EXPECT_EQ(bench.buffers.ID_Buffer[0], 0x5A);
        EXPECT_EQ(bench.buffers.CFG_Bytes[0], 0x5A);
        EXPECT_EQ(bench.value[1], 0x5A);
    }
}

TEST_F(Read18, RecordsCanReachTheLastPlaceOfEachArea) {
    ASSERT_TRUE(loadText(upper(0x20) + hexRecord(0, std::vector<std::uint8_t>(9, 0x11)) +
                         upper(0x30) + hexRecord(0xF0, std::vector<std::uint8_t>(16, 0x22)) +
                         upper(0xF0) + hexRecord(0x7F0, std::vector<std::uint8_t>(16, 0x33)) +
                         upper(1) + hexRecord(0xFFF0, std::vector<std::uint8_t>(16, 0x44)) + End)
                    .ok);
    EXPECT_EQ(bench.buffers.ID_Buffer[8], 0x11);
    EXPECT_EQ(bench.buffers.CFG_Bytes[255], 0x22);
    EXPECT_EQ(bench.buffers.EE_Buffer[0x7FF], 0x33);
    EXPECT_EQ(bench.buffers.PGM_Buffer[0x1FFFF], 0x44);
}

// As for the 12/14-bit reader: a file without its end record loads with a warning, one
// without a single record is refused and leaves the buffers as they were.
TEST_F(Read18, AFileWithoutItsEndRecordLoadsWithAWarningAndOneWithoutRecordsIsRefused) {
    const auto outcome = loadText(hexRecord(0, {1, 2, 3, 4}));
    ASSERT_TRUE(outcome.ok) << outcome.extra;
    EXPECT_EQ(outcome.notice, "<<注意>>ファイルの終わりを示すレコード(:00000001FF)がありません。"
                              "ファイルが途中で切れていないか確かめてください。");
    EXPECT_EQ(bench.buffers.PGM_Buffer[0], 2);

    for (const std::string text : {"", "hello\r\n"}) {
        SCOPED_TRACE(text);
        bench.poison();
        const auto refused = loadText(text);
        EXPECT_FALSE(refused.ok);
        EXPECT_EQ(refused.extra, "ＨＥＸデータのレコードが1行もありません。");
        EXPECT_EQ(hexRefusal18(bench.device, text), refused.extra);
        EXPECT_EQ(bench.buffers.Hex_Load_Msg, "NG");
        EXPECT_EQ(bench.buffers.PGM_Buffer[0], 0x5A);
    }
}

// A file made for a smaller PIC16 device, or one reaching beyond this device, loads as the map
// says; the status line counts the bytes this device does not have.
TEST_F(Read18, BytesBeyondTheDeviceAreCounted) {
    bench.select("18F_00", "PIC18F1320", 4096, 256);
    bench.device.WRITE_BUFFER_SIZE_BYTE = 8;
    const auto outcome = loadText(hexRecord(0x1FFE, {1, 2, 3, 4}) + upper(0x00F0) +
                                  hexRecord(0x00FF, {5, 6, 7}) + End);
    ASSERT_TRUE(outcome.ok);
    EXPECT_EQ(
        outcome.notice,
        "<<注意>>デバイスのメモリ範囲外のデータが 4 バイトあります（書き込みには使われません）。");
    EXPECT_EQ(bench.buffers.PGM_Buffer[0x2001], 3); // loaded all the same
    EXPECT_EQ(bench.buffers.LastAddressOfUserCodeForPIC18_Word, 4096);
    EXPECT_EQ(loadText(hexRecord(0x1FFE, {1, 2}) + End).notice, "");
    // Under an upper address that no device has, the bytes are not loaded but counted.
    EXPECT_EQ(
        loadText(upper(0x0040) + hexRecord(0, {1, 2, 3}) + End).notice,
        "<<注意>>デバイスのメモリ範囲外のデータが 3 バイトあります（書き込みには使われません）。");
}
