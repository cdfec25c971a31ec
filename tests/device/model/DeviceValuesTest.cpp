#include "device/model/DeviceValueMapping.h"

#include "platform/FileIo.h"

#include <gtest/gtest.h>

using namespace corvex;

namespace {

constexpr std::string_view Required =
    "PGM_TYPE FLASH1\nPOWER_MODE VPP\nPGM_SIZE_WORD 0x7FF\nEEPROM_BYTE 0x7F\n";

DeviceFileResult<DeviceDescription> describe(std::string_view rows, bool cfgReadFlag = false) {
    const std::string text = "#BEGIN\nPIC1\n" + std::string(rows) + "#END\n";
    return readDeviceDescription(text, "PIC1", cfgReadFlag);
}

DeviceDescription described(std::string_view rows) {
    auto result = describe(std::string(Required) + std::string(rows));
    EXPECT_TRUE(result) << result.error.reason << " line " << result.error.line;
    return result ? std::move(*result.value) : DeviceDescription{};
}

DeviceDescription fromFixture(std::string_view name) {
    auto text = platform::readFile(std::string(CORVEX_FIXTURES) + "/device/small.ini").bytes;
    auto result = readDeviceDescription(text, name, false);
    EXPECT_TRUE(result) << result.error.reason << " line " << result.error.line;
    return result ? std::move(*result.value) : DeviceDescription{};
}

} // namespace

TEST(DeviceValues, SizesAreLastAddressPlusOne) {
    auto d = described("");
    EXPECT_EQ(d.values.PGM_SIZE_WORD, 2048);
    EXPECT_EQ(d.values.PGM_Size_B3, 0);
    EXPECT_EQ(d.values.PGM_Size_B2, 0);
    EXPECT_EQ(d.values.PGM_Size_B1, 8);
    EXPECT_EQ(d.values.PGM_Size_B0, 0);
    EXPECT_EQ(d.values.EEPROM_BYTE, 128);
    EXPECT_EQ(d.values.EE_Size_Hi, 0);
    EXPECT_EQ(d.values.EE_Size_Lo, 128);

    // The later row wins; a PIC18 may have 64 Ki words, one more than two bytes count.
    auto none = described("PGM_TYPE 18F_00\nWRITE_BUFFER_SIZE_BYTE 8\nEEPROM_BYTE 0\n"
                          "PGM_SIZE_WORD 0xFFFF\n");
    EXPECT_EQ(none.values.EEPROM_BYTE, 0);
    EXPECT_EQ(none.values.EE_Size_Lo, 0);
    EXPECT_EQ(none.values.PGM_SIZE_WORD, 0x10000);
    EXPECT_EQ(none.values.PGM_Size_B2, 0x01);

    auto full = described("EEPROM_BYTE 1023\n");
    EXPECT_EQ(full.values.EEPROM_BYTE, 1024);
    EXPECT_EQ(full.values.EE_Size_Hi, 4);
}

TEST(DeviceValues, KeysAreRecognisedInAnyLetterCase) {
    auto d = described("pgm_type 12F6\nPower_Mode VDD\nvdd_vpp_delay 100\n");
    EXPECT_EQ(d.values.PGM_TYPE, "12F6");
    EXPECT_EQ(d.values.POWER_MODE, "VDD");
    EXPECT_EQ(d.values.VDD_VPP_DELAY, 100);
}

TEST(DeviceValues, TextValues) {
    auto d = described("COMMENT one\nPACKAGE 28A\nJP2 2-3\nFIRM 6.0\nFIRM 6.76\n");
    EXPECT_EQ(d.values.COMMENT, " one    ");
    EXPECT_EQ(d.values.PACKAGE, "28A");
    EXPECT_EQ(d.values.JP2, "2-3");
    EXPECT_FLOAT_EQ(d.values.FIRM, 6.76f);
    EXPECT_EQ(described("COMMENT a b c d e f\n").values.COMMENT, " a b c d e");
}

TEST(DeviceValues, DeviceIdAndCodeProtect) {
    auto d = described("DEVID1 0x12 0x47 0x1F\nCP_MASK_CF5 0x00000000 0000C00F\n"
                       "CFG1 CP ON 0x3000 0x0000\nCFG1 CP OFF 0x3FF0 0x3FF0\n");
    EXPECT_EQ(d.values.DEVID1, 31);
    EXPECT_EQ(d.values.Devid_Rev, 7);
    EXPECT_EQ(d.values.Devid_Value, 4672);
    EXPECT_EQ(d.values.CP_MASK_CF5, 0xC00F);
    EXPECT_EQ(d.values.CP, 0x3FF0); // the last "CP" row wins
}

TEST(DeviceValues, EraseCodes) {
    auto d = described("ERASE3C0005-04_CHIP 0x3F3F8F 0x008f8F\nERASE3C0005-04_BLOCK3 0x3F3F8F "
                       "0x000000\nerase3c0005-04_blockb 0x000005 0x000080\n");
    const auto& chip = d.values.ERASE3C0005_04_CHIP;
    EXPECT_EQ((std::vector<int>{chip._1U, chip._1H, chip._1L, chip._2U, chip._2H, chip._2L}),
              (std::vector<int>{63, 63, 143, 0, 143, 143}));
    const auto& block3 = d.values.ERASE3C0005_04_BLOCK[3];
    EXPECT_EQ((std::vector<int>{block3._1U, block3._1H, block3._1L, block3._2U}),
              (std::vector<int>{63, 63, 143, 0}));
    EXPECT_EQ(d.values.ERASE3C0005_04_BLOCK[0]._1L, 5);
    EXPECT_EQ(d.values.ERASE3C0005_04_BLOCK[0]._2L, 0x80);
    EXPECT_EQ(d.values.ERASE3C0005_04_BLOCK[1]._1L, 0); // keys the section lacks read as 0
    EXPECT_EQ(d.values.ERASE3C0005_04_EEPROM._1L, 0);
}

TEST(DeviceValues, CalibrationRowsAreExact) {
    auto retlw = described("CALIB(retlw) 34\n");
    EXPECT_EQ(retlw.values.CALIB, "retlw 0x34");
    EXPECT_EQ(retlw.values.Calib_Data_Text, "34");
    EXPECT_EQ(described("CALIB(movlw) 0C\n").values.CALIB, "movlw 0x0C");
    EXPECT_EQ(described("").values.CALIB, "");
    // Written in other letter case it is an option row, and names no configuration word.
    auto upper = describe(std::string(Required) + "CALIB(RETLW) 34\n");
    ASSERT_FALSE(upper);
    EXPECT_EQ(upper.error.reason,
              "'CALIB(RETLW)' はキーでも、コンフィグ1～7 のオプション行でもありません。");
    EXPECT_EQ(upper.error.line, 7);
}

TEST(DeviceValues, LowerCaseEndStopsTheMapping) {
    auto d = described("#end\nPGM_TYPE IGNORED\nnot a key at all\n");
    EXPECT_EQ(d.values.PGM_TYPE, "FLASH1");
    // Keys that every device needs must come before it.
    auto early =
        describe("PGM_TYPE FLASH0\n#End\nPOWER_MODE VPP\nPGM_SIZE_WORD 1\nEEPROM_BYTE 0\n");
    ASSERT_FALSE(early);
    EXPECT_EQ(early.error.reason, "PGM_SIZE_WORD の行がありません。");
    EXPECT_EQ(early.error.line, 1);
}

TEST(DeviceValues, FixtureDevices) {
    auto pic18 = fromFixture("PIC18F2550");
    const auto& v = pic18.values;
    EXPECT_EQ(v.PGM_TYPE, "18F_01");
    EXPECT_EQ(v.POWER_MODE, "VDD");
    EXPECT_EQ(v.PGM_SIZE_WORD, 0x4000);
    EXPECT_EQ(v.EEPROM_BYTE, 256);
    EXPECT_EQ(v.EE_Size_Hi, 1);
    EXPECT_EQ(v.WRITE_BUFFER_SIZE_BYTE, 32);
    EXPECT_EQ(v.ERASE_BUFFER_SIZE_BYTE, 64);
    EXPECT_EQ(v.BLOCK_NUMBER, 4);
    EXPECT_EQ(v.BLOCK_SIZE_WORD, 4096);
    EXPECT_EQ(v.PROGRAMMING_TIME_MS, 1);
    EXPECT_EQ(v.ERASE_TIME_MS, 5);
    EXPECT_EQ(v.CODE_PGM_DIRECT_ACCESS_SKIP_FLAG, "NO");
    EXPECT_EQ(v.CODE_PGM_CONFIGURE_FOR_MULTI_WRITE_SKIP_FLAG, "YES");
    EXPECT_EQ(v.CP_MASK_CF5, 0xC00F);
    EXPECT_EQ(v.ERASE3C0005_04_CONFIG._1L, 2);
    EXPECT_EQ((std::vector<int>(v.CONFIG_Present.begin(), v.CONFIG_Present.begin() + 8)),
              (std::vector<int>{0, 1, 1, 0, 0, 1, 0, 0}));
    EXPECT_EQ(v.config.CFG_Value[2], 0x1F0F);
    EXPECT_EQ(pic18.Grid_Options[2], (std::vector<std::string>{"PWRT"}));
    EXPECT_EQ(pic18.Grid_Options[5], (std::vector<std::string>{"CP0"}));

    auto pic16 = fromFixture("PIC16F84A");
    EXPECT_EQ(pic16.values.VDD_VPP_DELAY, 20);
    EXPECT_EQ(pic16.values.COMMENT, " 18ﾋﾟﾝ ﾃｽﾄ   ");
    EXPECT_EQ(pic16.values.CP, 0x3FF0);
    EXPECT_EQ(pic16.Grid_Options[1], (std::vector<std::string>{"FOSC", "WDTE", "CP"}));
    EXPECT_EQ(pic16.CMT_Table.size(), 2u);
    EXPECT_EQ(fromFixture("PIC10F200").values.CALIB, "movlw 0x0C");
}

TEST(DeviceValues, EverySelectionStartsClean) {
    // The original kept the previous device's value of every key a section left out; here a
    // description holds only what its own section says.
    auto pic18 = fromFixture("PIC18F2550");
    auto brd = fromFixture("QX-BRD877");
    EXPECT_EQ(brd.values.WRITE_BUFFER_SIZE_BYTE, 0);
    EXPECT_EQ(brd.values.DEVID1, 0);
    EXPECT_EQ(brd.values.ERASE3C0005_04_CHIP._1U, 0);
    EXPECT_EQ(brd.values.CONFIG_Present[2], 0);
    EXPECT_EQ(brd.values.config.CFG_Value[2], 0);
    EXPECT_EQ(brd.values.PACKAGE, "");
    EXPECT_EQ(brd.CMT_Table.size(), 2u);
}

TEST(DeviceValues, FaultsAreRefusedWithTheirLine) {
    struct Case {
        std::string rows;
        std::string reason;
        int line;
    };
    const std::string r(Required);
    const Case cases[] = {
        {"PGM_TYPE FLASH0\nPOWER_MODE VPP\nEEPROM_BYTE 0\n", "PGM_SIZE_WORD の行がありません。", 1},
        {"PGM_TYPE FLASH0\nPOWER_MODE VPP\nPGM_SIZE_WORD 1\n", "EEPROM_BYTE の行がありません。", 1},
        // Without an algorithm key the device cannot be programmed; with an unknown one (or a
        // known one in other letter case) neither. A supply order other than VPP or VDD, a
        // "vpp" typo among them, would silently power VDD first.
        {"PGM_SIZE_WORD 0x7FF\nEEPROM_BYTE 0\n", "PGM_TYPE の行がありません。", 1},
        {r + "PGM_TYPE\n", "PGM_TYPE の値がありません。", 7},
        {r + "PGM_TYPE 16F_00\n",
         "PGM_TYPE の値 '16F_00' はこのソフトウエアの知らない書き込み方式です。", 7},
        {r + "pgm_type flash1\n",
         "PGM_TYPE の値 'flash1' はこのソフトウエアの知らない書き込み方式です。", 7},
        {r + "PGM_TYPE 18F_02\n",
         "PGM_TYPE の値 '18F_02' はこのソフトウエアの知らない書き込み方式です。", 7},
        {r + "POWER_MODE vpp\n", "POWER_MODE の値 'vpp' は VPP でも VDD でもありません。", 7},
        {r + "POWER_MODE 5V\n", "POWER_MODE の値 '5V' は VPP でも VDD でもありません。", 7},
        {"PGM_TYPE 18F_00\nPOWER_MODE VPP\nPGM_SIZE_WORD 1\nEEPROM_BYTE 0\n",
         "WRITE_BUFFER_SIZE_BYTE の行がありません。", 1},
        {"PGM_TYPE 18F_00\nPOWER_MODE VPP\nPGM_SIZE_WORD 1\nEEPROM_BYTE 0\n"
         "WRITE_BUFFER_SIZE_BYTE 0\n",
         "WRITE_BUFFER_SIZE_BYTE の値 '0' は範囲外です (5～255)。", 7},
        {"PGM_TYPE 18F_00\nPGM_SIZE_WORD 1\nEEPROM_BYTE 0\nWRITE_BUFFER_SIZE_BYTE 4\n",
         "WRITE_BUFFER_SIZE_BYTE の値 '4' は範囲外です (5～255)。", 6},
        {r + "PGM_SIZE_WORD 0x100000\n",
         "PGM_SIZE_WORD の値 '0x100000' は範囲外です (0～1048575)。", 7},
        // A 14-bit device's word count goes out in two bytes: 65536 words would send 00 00.
        {r + "PGM_SIZE_WORD 0xFFFF\n", "PGM_SIZE_WORD の値 '0xFFFF' は範囲外です (0～65534)。", 7},
        {r + "PGM_SIZE_WORD 0xFFFFFFFF\n",
         "PGM_SIZE_WORD の値 '0xFFFFFFFF' は範囲外です (0～1048575)。", 7},
        // The PIC18 exchanges reach 16 blocks of 8 KiB: 64 Ki words.
        {"PGM_TYPE 18F_00\nPGM_SIZE_WORD 0x1FFFF\nEEPROM_BYTE 0\nWRITE_BUFFER_SIZE_BYTE 8\n",
         "PGM_SIZE_WORD の値 '0x1FFFF' は範囲外です (0～65535)。", 4},
        {r + "pgm_size_word 0x7G\n", "pgm_size_word の値 '0x7G' は数値ではありません。", 7},
        {r + "EEPROM_BYTE 1024\n", "EEPROM_BYTE の値 '1024' は範囲外です (0～1023)。", 7},
        {r + "EEPROM_BYTE -1\n", "EEPROM_BYTE の値 '-1' は範囲外です (0～1023)。", 7},
        {r + "VDD_VPP_DELAY 256\n", "VDD_VPP_DELAY の値 '256' は範囲外です (0～255)。", 7},
        // Decimal keys take decimal text only; a hex value there is not read as out of range.
        {r + "VDD_VPP_DELAY 0x14\n", "VDD_VPP_DELAY の値 '0x14' は数値ではありません。", 7},
        {r + "WRITE_BUFFER_SIZE_BYTE 0b100000\n",
         "WRITE_BUFFER_SIZE_BYTE の値 '0b100000' は数値ではありません。", 7},
        {r + "PROGRAMMING_TIME_MS 2.5.1\n",
         "PROGRAMMING_TIME_MS の値 '2.5.1' は数値ではありません。", 7},
        {r + "BLOCK_NUMBER 40000\n", "BLOCK_NUMBER の値 '40000' は範囲外です (-32768～32767)。", 7},
        {r + "EEPROM_BYTE -\n", "EEPROM_BYTE の値 '-' は数値ではありません。", 7},
        {r + "BLOCK_NUMBER many\n", "BLOCK_NUMBER の値 'many' は数値ではありません。", 7},
        {r + "FIRM v6\n", "FIRM の値 'v6' は数値ではありません。", 7},
        {r + "CONFIG8 0x3FFF 0 0 0\n",
         "'CONFIG8' はキーでも、コンフィグ1～7 のオプション行でもありません。", 7},
        {r + "ERASE3C0005-04_CHIP 0x3F3G8F 0x000000\n",
         "ERASE3C0005-04_CHIP の値 '0x3F3G8F' の3～8文字目は16進数ではありません。", 7},
        {r + "ERASE3C0005-04_BLOCK2 0x3F3F8F 0x00-100\n",
         "ERASE3C0005-04_BLOCK2 の値 '0x00-100' の3～8文字目は16進数ではありません。", 7},
        {r + "ERASE3C0005-04_BLOCK9 0x3F3F8F 0x000000\n",
         "'ERASE3C0005-04_BLOCK9' はキーでも、コンフィグ1～7 のオプション行でもありません。", 7},
        // A comma ends an item even in a comment row: what follows it is a row of its own.
        {r + "; see the data sheet, page 3\n",
         "'page' はキーでも、コンフィグ1～7 のオプション行でもありません。", 7},
        {r + "CMT A B C\n", "'CMT' はキーでも、コンフィグ1～7 のオプション行でもありません。", 7},
    };
    for (const auto& c : cases) {
        auto result = describe(c.rows);
        ASSERT_FALSE(result) << c.rows;
        EXPECT_EQ(result.error.reason, c.reason) << c.rows;
        EXPECT_EQ(result.error.line, c.line) << c.rows;
    }
}

// A file written for the original program selects every device the original selects: what
// overruns no buffer and sends no wrong count takes the original's reading.
TEST(DeviceValues, OtherValuesTakeTheOriginalsReading) {
    const auto d = described("CALIB(retlw) 0x34\nDEVID1 0x12 0x147 0x1F\n"
                             "CP_MASK_CF5 none\nCONFIG2 0x3FFF 0x10000 0 0\nCONFIG3 0x3FFF\n"
                             "CFG1 FOSC LP mask 0\nCFG1 WDTE\n"
                             "ERASE3C0005-04_CHIP 0x3F3F8F\nERASE3C0005-04_BLOCK2 003F3F8 x\n");
    const auto& v = d.values;
    EXPECT_EQ(v.CALIB, "retlw 0x0x34");
    EXPECT_EQ(v.Calib_Data_Text, "0x34");
    EXPECT_EQ(v.DEVID1, 0x1F);
    EXPECT_EQ(v.Devid_Value, 0x1340);
    EXPECT_EQ(v.CP_MASK_CF5, -1); // a number form that is no number reads -1
    EXPECT_EQ(v.config.CFG_Mask[2], 0x10000);
    EXPECT_EQ(v.config.CFG_Xor[3], -1);
    EXPECT_EQ(d.Grid_Options[1], (std::vector<std::string>{"FOSC", "WDTE"}));
    EXPECT_EQ(v.ERASE3C0005_04_CHIP._1L, 0x8F);
    EXPECT_EQ(v.ERASE3C0005_04_CHIP._2U, 0); // a missing value reads 0
    EXPECT_EQ(v.ERASE3C0005_04_BLOCK[2]._1U, 0x3F);
    EXPECT_EQ(v.ERASE3C0005_04_BLOCK[2]._1L, 0x08);

    const auto noPowerMode = describe("PGM_TYPE FLASH0\nPGM_SIZE_WORD 0x7FF\nEEPROM_BYTE 0\n"
                                      "POWER_MODE\n");
    ASSERT_TRUE(noPowerMode) << noPowerMode.error.reason;
    EXPECT_EQ(noPowerMode.value->values.POWER_MODE, "");
    const auto smallBuffer =
        describe(std::string(Required) + "PGM_TYPE 18F_00\nWRITE_BUFFER_SIZE_BYTE 5\n");
    ASSERT_TRUE(smallBuffer) << smallBuffer.error.reason;
}

TEST(DeviceValues, AGridHoldsThirteenOptions) {
    std::string rows(Required);
    for (int i = 0; i < 13; ++i)
        rows += "CFG3 OPT" + std::to_string(i) + " ON 1 1\n";
    EXPECT_EQ(described(rows).Grid_Options[3].size(), 13u);
    auto result = describe(rows + "CFG3 ONE_MORE ON 1 1\n");
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error.reason, "ｺﾝﾌｨｸﾞ3 のオプションが多すぎます (13 個まで)。");
    EXPECT_EQ(result.error.line, 20);
}
