#include "core/model/HexLoad.h"
#include "core/model/HexRecords.h"

#include "support/BufferBench.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>

using namespace corvex;
using corvex::test::BufferBench;
using corvex::test::hexFixture;
using corvex::test::hexRecord;

namespace {

// Words of a record, each low byte first as the files hold them.
std::vector<std::uint8_t> words(std::initializer_list<int> ws) {
    std::vector<std::uint8_t> bytes;
    for (int w : ws) {
        bytes.push_back(static_cast<std::uint8_t>(w & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(w >> 8));
    }
    return bytes;
}

const std::string End = ":00000001FF\r\n";

struct Read1214 : ::testing::Test {
    BufferBench bench{"FLASH8", "PIC16F628A", 2048, 128};

    HexLoadOutcome loadText(const std::string& text) {
        return loadHex1214(bench.buffers, bench.device, bench.cfg(), text);
    }
    HexLoadOutcome loadFixture(std::string_view name) {
        return loadHexFile1214(bench.buffers, bench.device, bench.cfg(), hexFixture(name));
    }
};

} // namespace

TEST_F(Read1214, MidrangeFileFillsProgramEepromIdAndConfiguration) {
    bench.erase();
    const auto outcome = loadFixture("midrange14.hex");
    ASSERT_TRUE(outcome.ok) << outcome.extra;
    EXPECT_EQ(hexFileRefusal(bench.device, hexFixture("midrange14.hex")), std::nullopt);
    EXPECT_EQ(outcome.message, "ファイルロード完了");
    EXPECT_EQ(bench.buffers.Hex_Load_Msg, "OK");
    EXPECT_EQ(bench.word(0), 0x3001);
    EXPECT_EQ(bench.word(1), 0x2805);
    EXPECT_EQ(bench.word(9), 0x0041);
    EXPECT_EQ(bench.word(10), 0x3FFF); // not in the file: left erased
    // The program bytes 0x01 at address 0 and 0x30 at address 1 swap into the buffer.
    EXPECT_EQ(bench.buffers.PGM_Buffer[0], 0x30);
    EXPECT_EQ(bench.buffers.PGM_Buffer[1], 0x01);
    const std::uint8_t eeprom[] = {0x3F, 0x11, 0x3F, 0x22, 0x3F, 0x41, 0x3F, 0x7F, 0x3F, 0xFF};
    EXPECT_TRUE(std::equal(std::begin(eeprom), std::end(eeprom), bench.buffers.EE_Buffer.begin()));
    // Only the low four bits of each ID word count.
    const int ids[] = {0x01, 0x02, 0x0A, 0x0F};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(bench.cfgWord(k), ids[k]);
    EXPECT_EQ(bench.buffers.ID_Text, "12AF");
    EXPECT_EQ(bench.cfgWord(7), 0x3FF4);
    EXPECT_EQ(bench.cfgWord(8), 0x3EFF);
    EXPECT_EQ(bench.cfgWord(9), 0x1234);
    EXPECT_EQ(bench.value[1], 0x3FF4);
    EXPECT_EQ(bench.value[2], 0x3EFF);
    EXPECT_EQ(outcome.idWordLabel, "OPEN:0001:0002:000A:000F");
}

TEST_F(Read1214, ConfigurationWordPassesTheMaskAndOptionBitsOfConfig1) {
    bench.mask[1] = 0x3F00;
    bench.option[1] = 0x0003;
    ASSERT_TRUE(loadText(hexRecord(0x400E, words({0x3F84})) + End).ok);
    EXPECT_EQ(bench.cfgWord(7), 0x3F03);
    EXPECT_EQ(bench.value[1], 0x3F03);
}

TEST_F(Read1214, IdRecordCarryingTheConfigurationWordTakesOnlyTheIds) {
    bench.erase();
    const std::string text =
        hexRecord(0x4000, words({0x3FF1, 0x3FF2, 0x3FF3, 0x3FF4, 0, 0, 0, 0x0000})) + End;
    ASSERT_TRUE(loadText(text).ok);
    EXPECT_EQ(bench.cfgWord(0), 0x0001);
    EXPECT_EQ(bench.cfgWord(7), 0x3FFF);
}

TEST_F(Read1214, WholeIdWordsForTheListedDevicesAnd12C5And10F2) {
    const std::string text = hexRecord(0x4000, words({0x1234, 0x2345, 0x0456, 0x3567})) + End;
    bench.select("FLASH4", "PIC16F887", 8192, 256);
    ASSERT_TRUE(loadText(text).ok);
    EXPECT_EQ(bench.cfgWord(0), 0x1234);
    EXPECT_EQ(bench.cfgWord(3), 0x3567);
    EXPECT_EQ(bench.buffers.ID_Text, "4567");
    bench.select("10F2", "PIC10F200", 256, 0);
    ASSERT_TRUE(loadText(text).ok);
    // Whole words, then the 12-bit fix-up: high bytes 0x0F, low bytes Or 0xF0.
    EXPECT_EQ(bench.cfgWord(0), 0x0FF4);
    EXPECT_EQ(bench.cfgWord(1), 0x0FF5);
}

TEST_F(Read1214, Pic16F7xIdWordsBecome3F8n) {
    bench.select("FLASH4", "PIC16F74", 4096, 0);
    ASSERT_TRUE(loadText(hexRecord(0x4000, words({1, 2, 3, 4})) + End).ok);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(bench.cfgWord(k), 0x3F81 + k);
}

TEST_F(Read1214, EepromAt8000ReadsLikeEepromAt4200) {
    ASSERT_TRUE(loadFixture("midrange14.hex").ok);
    const auto first = bench.buffers.EE_Buffer;
    bench.buffers.EE_Buffer.fill(0);
    ASSERT_TRUE(loadFixture("midrange14_ee8000.hex").ok);
    EXPECT_TRUE(std::equal(first.begin(), first.begin() + 8, bench.buffers.EE_Buffer.begin()));
}

TEST_F(Read1214, BaselineIdRecordConfigurationWordAndFixUps) {
    bench.select("10F2", "PIC10F200", 256, 0);
    bench.mask[1] = 0x0FFF;
    bench.erase();
    const auto outcome = loadFixture("baseline12.hex");
    ASSERT_TRUE(outcome.ok) << outcome.extra;
    EXPECT_EQ(bench.word(0), 0x0C25);
    EXPECT_EQ(bench.word(0x200), 0x0001); // the ID record is program memory too
    EXPECT_EQ(bench.word(0x203), 0x0004);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(bench.cfgWord(k), 0x0FF1 + k);
    EXPECT_EQ(bench.buffers.ID_Text, "1234");
    EXPECT_EQ(bench.cfgWord(7), 0x0FEB);
    EXPECT_EQ(bench.value[1], 0x0FEB);
    EXPECT_EQ(outcome.idWordLabel, "OPEN:0FF1:0FF2:0FF3:0FF4");
}

TEST_F(Read1214, BaselineIdsWithoutAnIdRecordStillGetTheirFixUp) {
    bench.select("12C5", "PIC12C508A", 512, 0);
    bench.buffers.CFG_Image.fill(0);
    ASSERT_TRUE(loadText(End).ok);
    EXPECT_EQ(bench.cfgWord(0), 0x3FF0);
    // 12C5 with bit 3 of the configuration low byte clear: high 0, low And 0x17.
    bench.buffers.CFG_Image[14] = 0x0F;
    bench.buffers.CFG_Image[15] = 0xE3;
    ASSERT_TRUE(loadText(End).ok);
    EXPECT_EQ(bench.cfgWord(7), 0x0003);
}

TEST_F(Read1214, IdTableGoesByAddressFamilyAndName) {
    const std::string at0800 = hexRecord(0x0800, words({5, 6, 7, 8})) + End;
    bench.select("10F2", "PIC10F200", 256, 0); // its ID records are at 0x0200 and 0x0400
    bench.buffers.CFG_Image.fill(0);
    ASSERT_TRUE(loadText(at0800).ok);
    EXPECT_EQ(bench.cfgWord(0), 0x0FF0);
    bench.select("5X18", "PIC16C56A", 1024, 0); // eight-character prefix "PIC16C56"
    ASSERT_TRUE(loadText(at0800).ok);
    EXPECT_EQ(bench.cfgWord(0), 0x0FF5);
    EXPECT_EQ(bench.cfgWord(3), 0x0FF8);
}

// gpasm and MPLAB put the ID words of a 12-bit device right after its program memory.
TEST_F(Read1214, BaselineIdRecordRightAfterProgramMemory) {
    bench.select("10F2", "PIC10F200", 256, 0);
    bench.mask[1] = 0x0FFF;
    bench.erase();
    const auto outcome = loadFixture("pic10f200.hex");
    ASSERT_TRUE(outcome.ok) << outcome.extra;
    EXPECT_EQ(bench.buffers.ID_Text, "1234");
    EXPECT_EQ(outcome.idWordLabel, "OPEN:0FF1:0FF2:0FF3:0FF4");
    EXPECT_EQ(bench.cfgWord(7), 0x0FEB);

    struct Case {
        const char* name;
        int words;
        std::uint16_t address;
    };
    for (const Case c : {Case{"PIC10F204", 256, 0x0200}, Case{"PIC10F202", 512, 0x0400},
                         Case{"PIC10F222", 512, 0x0400}, Case{"PIC12F510", 1024, 0x0800}}) {
        bench.select("10F2", c.name, c.words, 0);
        bench.buffers.CFG_Image.fill(0);
        ASSERT_TRUE(loadText(hexRecord(c.address, words({5, 6, 7, 8})) + End).ok);
        EXPECT_EQ(bench.cfgWord(0), 0x0FF5) << c.name;
        EXPECT_EQ(bench.cfgWord(3), 0x0FF8) << c.name;
        EXPECT_EQ(bench.buffers.ID_Text, "5678") << c.name;
    }
}

TEST_F(Read1214, ConfigurationDescriptionRecord) {
    bench.select("5X28", "PIC16C57", 2048, 0);
    bench.mask[1] = 0x0FFF;
    bench.poison();
    const auto outcome = loadFixture("description_ff00.hex");
    ASSERT_TRUE(outcome.ok) << outcome.extra;
    EXPECT_EQ(bench.cfgWord(7), 0x0006);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(bench.cfgWord(k), 0x0FF1 + k);
    EXPECT_EQ(bench.buffers.CFG_Image[20], 0); // the whole image was cleared first
    EXPECT_EQ(bench.buffers.PGM_Buffer[0], 0x5A);
}

TEST_F(Read1214, DescriptionRecordBitsForOtherAndBaselineNames) {
    std::vector<std::uint8_t> d(16, 1);
    d[9] = 3;
    d[10] = 0;
    d[11] = 0;
    d[12] = 0;
    d[13] = 0;
    bench.select("FLASH4", "PIC16F84A", 1024, 64);
    bench.mask[1] = 0x3FFF;
    ASSERT_TRUE(loadText(hexRecord(0xFF00, d) + End).ok);
    EXPECT_EQ(bench.cfgWord(7), 0x3FF0 | 0x008 | 3);
    bench.select("12C5", "PIC12C509", 1024, 0);
    bench.mask[1] = 0x0FFF;
    ASSERT_TRUE(loadText(hexRecord(0xFF00, d) + End).ok);
    EXPECT_EQ(bench.cfgWord(7), 0xFE8 | 0x010 | 3);
}

TEST_F(Read1214, Eprom2WordsGetTheirCheckBits) {
    bench.select("EPROM2", "PIC16C622", 2048, 0);
    bench.mask[1] = 0x3FFF;
    ASSERT_TRUE(loadText(hexRecord(0, words({0x3FFF, 0x0000, 0x0001})) +
                         hexRecord(0x4000, words({0, 0, 0, 0})) +
                         hexRecord(0x400E, words({0x3FFF})) + End)
                    .ok);
    EXPECT_EQ(bench.word(0), 0x7FFF);
    EXPECT_EQ(bench.word(1), 0x8000);
    EXPECT_EQ(bench.word(2), 0xC001);
    EXPECT_EQ(bench.cfgWord(0), 0x8000);
    EXPECT_EQ(bench.buffers.CFG_Image[14] & 0xC0, 0xC0);
    EXPECT_EQ(bench.value[1], 0x3FFF);
}

TEST_F(Read1214, SkippedLinesAreNamedAndTheRestLoads) {
    bench.erase();
    const auto outcome = loadFixture("no_colon.hex");
    ASSERT_TRUE(outcome.ok) << outcome.extra;
    // Line 5 is one comment line although its comma makes it two items.
    EXPECT_EQ(outcome.message, "2、3、5行目はＨＥＸデータでないので読み飛ばしました。");
    EXPECT_EQ(bench.word(0), 0x3001);
}

TEST_F(Read1214, MalformedFilesAreRefusedAndLeaveEverythingAsItWas) {
    struct Case {
        const char* file;
        std::string extra;
    };
    const std::string pic18Hint = "ＰＩＣ１８用のファイルをロードしようとした可能性があります。";
    const Case cases[] = {
        {"bad_checksum.hex", "2行目のチェックサムが合いません。"},
        {"bad_digit.hex", "2行目に16進数でない文字があります。"},
        {"short_record.hex", "2行目のデータ数がレコード長の値と合いません。"},
        {"length_mismatch.hex", "2行目のデータ数がレコード長の値と合いません。"},
        {"out_of_range.hex", "2行目のアドレス0x4400は読み込める範囲の外です。" + pic18Hint},
        {"cfg_out_of_range.hex", "2行目のアドレス0x40FEは読み込める範囲の外です。" + pic18Hint},
        // Its last byte, at 0x4100, would be the high byte of word 0x2080, past the image.
        {"cfg_ends_at_4100.hex", "2行目のアドレス0x40FFは読み込める範囲の外です。" + pic18Hint},
        {"enhanced_cfg_4100.hex", "3行目のアドレス0x10100は読み込める範囲の外です。" + pic18Hint},
        {"pic18.hex", "7行目のアドレス0x200000は読み込める範囲の外です。" + pic18Hint},
        {"pic18_eeprom_out_of_range.hex",
         "2行目のアドレス0xF007F8は読み込める範囲の外です。" + pic18Hint},
        {"no_such_file.hex", "ファイルが見つかりません。 " + hexFixture("no_such_file.hex")},
    };
    for (const auto& c : cases) {
        bench.poison();
        bench.buffers.ID_Text = "ABCD";
        const auto outcome = loadFixture(c.file);
        EXPECT_FALSE(outcome.ok) << c.file;
        EXPECT_EQ(outcome.message, "ファイルをロードできませんでした。");
        EXPECT_EQ(outcome.extra, c.extra) << c.file;
        // The open commands ask first, before they erase anything.
        EXPECT_EQ(hexFileRefusal(bench.device, hexFixture(c.file)), c.extra) << c.file;
        EXPECT_EQ(bench.buffers.Hex_Load_Msg, "NG");
        EXPECT_EQ(bench.buffers.ID_Text, "ABCD");
        EXPECT_TRUE(std::all_of(bench.buffers.PGM_Buffer.begin(), bench.buffers.PGM_Buffer.end(),
                                [](auto b) { return b == 0x5A; }))
            << c.file;
        EXPECT_TRUE(std::all_of(bench.buffers.CFG_Image.begin(), bench.buffers.CFG_Image.end(),
                                [](auto b) { return b == 0x5A; }));
        EXPECT_TRUE(std::all_of(bench.buffers.EE_Buffer.begin(), bench.buffers.EE_Buffer.end(),
                                [](auto b) { return b == 0x5A; }));
        EXPECT_EQ(bench.value[1], 0x5A);
    }
}

// A file cut at the end of a line lacks its end record: it loads, as other tools load it, and
// the status line warns that it may be cut short. A file without a single record holds
// nothing to load and is refused, leaving the buffers as they were.
TEST_F(Read1214, AFileWithoutItsEndRecordLoadsWithAWarningAndOneWithoutRecordsIsRefused) {
    const auto outcome = loadFixture("missing_end.hex");
    ASSERT_TRUE(outcome.ok) << outcome.extra;
    EXPECT_EQ(outcome.message, "ファイルロード完了");
    EXPECT_EQ(outcome.notice, "<<注意>>ファイルの終わりを示すレコード(:00000001FF)がありません。"
                              "ファイルが途中で切れていないか確かめてください。");
    EXPECT_EQ(bench.word(0), 0x3001);
    EXPECT_EQ(bench.buffers.Hex_Load_Msg, "OK");
    EXPECT_EQ(
        loadText(hexRecord(0x0FFE, {1, 2, 3})).notice,
        "<<注意>>デバイスのメモリ範囲外のデータが 1 バイトあります（書き込みには使われません）。"
        "\r\n<<注意>>ファイルの終わりを示すレコード(:00000001FF)がありません。"
        "ファイルが途中で切れていないか確かめてください。");

    for (const std::string text : {"", "hello\r\n", "\r\n\r\n"}) {
        SCOPED_TRACE(text);
        bench.poison();
        const auto refused = loadText(text);
        EXPECT_FALSE(refused.ok);
        EXPECT_EQ(refused.extra, "ＨＥＸデータのレコードが1行もありません。");
        EXPECT_EQ(hexRefusal1214(bench.device, text), refused.extra);
        EXPECT_EQ(bench.buffers.Hex_Load_Msg, "NG");
        EXPECT_EQ(bench.buffers.PGM_Buffer[0], 0x5A);
    }
}

// A file larger than any HEX image (a disk image chosen by mistake) is refused by its size on
// disk before anything of it is read, and the buffers keep what they held. The files here are
// sparse: they take no room on the disk.
TEST_F(Read1214, AFileTooLargeToBeAHexFileIsRefusedBeforeItIsRead) {
    test::TempDir dir;
    const std::string path = dir.file("disk.hex");
    std::ofstream(path) << End;
    std::filesystem::resize_file(path, MaxHexFileBytes + 1);
    bench.poison();
    const auto outcome = loadHexFile1214(bench.buffers, bench.device, bench.cfg(), path);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.extra, "ファイルが大きすぎます (64 MB まで)。 " + path);
    EXPECT_EQ(hexFileRefusal(bench.device, path), outcome.extra);
    EXPECT_EQ(bench.buffers.PGM_Buffer[0], 0x5A);

    std::filesystem::resize_file(path, MaxHexFileBytes);
    EXPECT_EQ(hexFileSizeRefusal(path), std::nullopt);
    EXPECT_EQ(hexFileSizeRefusal(dir.path()), std::nullopt); // a folder: the read refuses it
}

TEST_F(Read1214, EnhancedMidrangeFileFromGpasm) {
    bench.select("FLASH8", "PIC16F1823", 2048, 256);
    bench.mask[1] = 0x3FFF;
    bench.erase();
    const auto outcome = loadFixture("pic16f1823.hex");
    ASSERT_TRUE(outcome.ok) << outcome.extra;
    EXPECT_EQ(bench.word(0), 0x3041); // movlw 0x41
    EXPECT_EQ(bench.word(1), 0x2801); // goto $
    EXPECT_EQ(bench.word(7), 0x3FFF); // the configuration word stays out of program memory
    EXPECT_EQ(bench.word(0x7FF), 0x347E);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(bench.cfgWord(k), k + 1); // __IDLOCS 0x1234
    EXPECT_EQ(bench.cfgWord(7), 0x3FE4);
    EXPECT_EQ(bench.cfgWord(8), 0x1FFF);
    EXPECT_EQ(bench.value[1], 0x3FE4);
    EXPECT_EQ(bench.value[2], 0x1FFF);
    EXPECT_EQ(bench.buffers.EE_Buffer[1], 'A');
    EXPECT_EQ(bench.buffers.EE_Buffer[3], 'B');
    EXPECT_EQ(bench.buffers.EE_Buffer[5], 0x7F);
    EXPECT_EQ(bench.buffers.EE_Buffer[7], 0x00);
    EXPECT_EQ(bench.buffers.EE_Buffer[9], 0x5A);
    EXPECT_EQ(bench.buffers.EE_Buffer[11], 0xFF);
}

TEST_F(Read1214, ProgramMemoryBeyond8KWordsInAFileWithUpperAddresses) {
    bench.select("FLASH0", "PIC16F1939", 16384, 256);
    bench.mask[1] = 0x3FFF;
    bench.erase();
    const auto outcome = loadFixture("pic16f1939.hex");
    ASSERT_TRUE(outcome.ok) << outcome.extra;
    EXPECT_EQ(bench.word(0), 0x2800);
    EXPECT_EQ(bench.word(0x2000), 0x3012); // byte address 0x4000: program, not the ID
    EXPECT_EQ(bench.word(0x2001), 0x3034);
    EXPECT_EQ(bench.word(0x2100), 0x3455); // byte address 0x4200: program, not EEPROM
    EXPECT_EQ(bench.word(0x3FFF), 0x3466);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(bench.cfgWord(k), k + 5); // __IDLOCS 0x5678
    EXPECT_EQ(bench.cfgWord(7), 0x3FE4);
    EXPECT_EQ(bench.buffers.EE_Buffer[1], 0x11);
    EXPECT_EQ(bench.buffers.EE_Buffer[3], 0x22);
    EXPECT_EQ(bench.buffers.EE_Buffer[5], 0xFF);

    // Without upper addresses the usual map holds, also for this device.
    ASSERT_TRUE(loadText(hexRecord(0x4000, words({1, 2, 3, 4})) + End).ok);
    EXPECT_EQ(bench.cfgWord(0), 1);
}

TEST_F(Read1214, UpperAddressesOutsideTheEnhancedMidrangeAreasAreRefused) {
    const std::string upper1 = hexRecord(0, {0x00, 0x01}, hex::ExtendedLinear);
    const std::string upper2 = hexRecord(0, {0x00, 0x02}, hex::ExtendedLinear);
    const std::string upper0 = hexRecord(0, {0x00, 0x00}, hex::ExtendedLinear);
    EXPECT_TRUE(loadText(upper1 + hexRecord(0x0200, words({1})) + End)
                    .extra.starts_with("2行目のアドレス0x10200は読み込める範囲の外です。"));
    EXPECT_FALSE(loadText(upper1 + hexRecord(0x0200, words({1})) + End).ok);
    EXPECT_FALSE(loadText(upper1 + hexRecord(0xE1FE, words({1, 2})) + End).ok);
    EXPECT_FALSE(loadText(upper2 + hexRecord(0x0000, words({1})) + End).ok);
    // Back under the upper address 0 the original map applies again.
    ASSERT_TRUE(loadText(upper1 + hexRecord(0x000E, words({0x3FAA})) + upper0 +
                         hexRecord(0x000E, words({0x1234})) + End)
                    .ok);
    EXPECT_EQ(bench.cfgWord(7), 0x3FAA);
    EXPECT_EQ(bench.word(7), 0x1234);
}

TEST_F(Read1214, FilesOfMoreThan32767LinesLoad) {
    std::string text;
    for (int i = 0; i < 40000; ++i)
        text += ";\r\n";
    text += hexRecord(0, words({0x1234})) + End;
    const auto outcome = loadText(text);
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(bench.word(0), 0x1234);
}

// Every byte goes to the place of its own byte address: records at odd addresses and of odd
// length, as gpasm and srec_cat write them, load like word-aligned ones.
TEST_F(Read1214, EachByteGoesToItsOwnAddress) {
    struct Case {
        const char* what;
        std::string records;
        std::function<void(const BufferBench&)> check;
    };
    const Case cases[] = {
        {"program bytes at an odd address", ":02002100AABB78\r\n",
         [](const BufferBench& b) {
             EXPECT_EQ(b.word(0x10), 0xAAFF); // 0x21: the high byte of word 0x10
             EXPECT_EQ(b.word(0x11), 0x3FBB); // 0x22: the low byte of word 0x11
         }},
        {"program bytes in a record of odd length", hexRecord(0x0010, {0x01, 0x30, 0x05}),
         [](const BufferBench& b) {
             EXPECT_EQ(b.word(8), 0x3001);
             EXPECT_EQ(b.word(9), 0x3F05);
         }},
        {"EEPROM record at an odd address", hexRecord(0x4201, {0x3F, 0x12, 0x00, 0x34}),
         [](const BufferBench& b) {
             // 0x4201 and 0x4203 are the file's high bytes of locations 0 and 1: not used.
             EXPECT_EQ(b.buffers.EE_Buffer[1], 0xFF);
             EXPECT_EQ(b.buffers.EE_Buffer[2], 0x3F);
             EXPECT_EQ(b.buffers.EE_Buffer[3], 0x12);
             EXPECT_EQ(b.buffers.EE_Buffer[5], 0x34);
         }},
        {"gpasm's lone EEPROM byte at an odd address", ":020000040001F9\r\n:01E0FF00EE32\r\n",
         [](const BufferBench& b) {
             EXPECT_TRUE(std::all_of(b.buffers.EE_Buffer.begin(), b.buffers.EE_Buffer.begin() + 256,
                                     [](auto v) { return v == 0x3F || v == 0xFF; }));
         }},
        {"configuration word split over two records",
         hexRecord(0x400E, {0x84}) + hexRecord(0x400F, {0x3F}),
         [](const BufferBench& b) { EXPECT_EQ(b.cfgWord(7), 0x3F84); }},
        {"ID words split over records keep the ID rule",
         hexRecord(0x4000, {0x01, 0x3F, 0x02}) + hexRecord(0x4003, {0x3F, 0x0A, 0x3F, 0x0F, 0x3F}),
         [](const BufferBench& b) {
             for (int k = 0; k < 4; ++k)
                 EXPECT_EQ(b.cfgWord(k), (std::array{0x01, 0x02, 0x0A, 0x0F})[k]);
             EXPECT_EQ(b.buffers.ID_Text, "12AF");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bench.erase();
        const auto outcome = loadText(c.records + End);
        ASSERT_TRUE(outcome.ok) << outcome.extra;
        c.check(bench);
    }
}

TEST_F(Read1214, TwelveBitConfigurationWordByItsByteAddresses) {
    bench.select("10F2", "PIC10F200", 256, 0);
    bench.mask[1] = 0x0FFF;
    ASSERT_TRUE(loadText(hexRecord(0x1FFE, {0xEB}) + hexRecord(0x1FFF, {0x0F}) + End).ok);
    EXPECT_EQ(bench.cfgWord(7), 0x0FEB);
}

// The file loads as the address map says; bytes the device does not have are counted on a
// second status line, since they are never written to the chip.
TEST_F(Read1214, BytesBeyondTheDeviceAreCounted) {
    struct Case {
        const char* what;
        std::string records;
        std::string notice;
    };
    const std::string none;
    const Case cases[] = {
        {"program and EEPROM inside", hexRecord(0x0FFE, {1, 2}) + hexRecord(0x42FE, {3, 0}), none},
        {"program beyond 2048 words", hexRecord(0x0FFE, {1, 2, 3, 4, 5}),
         "<<注意>>デバイスのメモリ範囲外のデータが 3 バイトあります（書き込みには使われません）。"},
        {"EEPROM beyond 128 locations: data bytes only", hexRecord(0x4300, {1, 0, 2, 0}),
         "<<注意>>デバイスのメモリ範囲外のデータが 2 バイトあります（書き込みには使われません）。"},
        {"beyond the EEPROM copy, where no device has memory",
         hexRecord(0x9000, {1, 0x30, 2, 0x30}) + hexRecord(0xFF10, {3}),
         "<<注意>>デバイスのメモリ範囲外のデータが 5 バイトあります（書き込みには使われません）。"},
        {"the configuration description record is the device's",
         hexRecord(0xFF00, std::vector<std::uint8_t>(16, 0)), none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto outcome = loadText(c.records + End);
        ASSERT_TRUE(outcome.ok) << outcome.extra;
        EXPECT_EQ(outcome.message, "ファイルロード完了");
        EXPECT_EQ(outcome.notice, c.notice);
    }
    EXPECT_EQ(bench.word(0x800), 0x0403); // loaded all the same

    // The 12-bit configuration word and ID record lie beyond program memory but are the device's.
    bench.select("10F2", "PIC10F200", 256, 0);
    EXPECT_EQ(loadFixture("pic10f200.hex").notice, "");
    EXPECT_EQ(loadFixture("baseline12.hex").notice, "");
}

TEST_F(Read1214, RefusalsThatAPic18FileWouldCauseCarryTheHint) {
    const std::string hint = "ＰＩＣ１８用のファイルをロードしようとした可能性があります。";
    std::vector<std::uint8_t> shortDescription(8, 0);
    const auto outcome = loadText(hexRecord(0xFF00, shortDescription) + End);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.extra, "1行目の設定記述レコードが短すぎます。" + hint);
    EXPECT_EQ(
        loadText(hexRecord(0, {0x00, 0x30}, hex::ExtendedLinear) + hexRecord(0, {1}) + End).extra,
        "2行目のアドレス0x300000は読み込める範囲の外です。" + hint);
}

TEST_F(Read1214, LongListsOfSkippedLinesNameTheFirstAndCount) {
    std::string text;
    for (int i = 0; i < 3000; ++i)
        text += "; comment\r\n";
    const auto outcome = loadText(text + End);
    ASSERT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.message, "1、2、3、4、5、6、7、8、9、10行目ほか "
                               "計3000行はＨＥＸデータでないので読み飛ばしました。");
    EXPECT_EQ(loadText(";\r\n:00000001FF\r\n;\r\n").message,
              "1、3行目はＨＥＸデータでないので読み飛ばしました。");
}
