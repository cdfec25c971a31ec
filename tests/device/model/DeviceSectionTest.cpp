#include "device/model/DeviceSectionRead.h"

#include "platform/FileIo.h"

#include <gtest/gtest.h>

using namespace corvex;

namespace {

SectionRow rowOf(std::vector<std::string> words) {
    SectionRow row;
    for (std::size_t i = 0; i < words.size(); ++i)
        row.words[i] = words[i];
    return row;
}

std::vector<std::string> wordsOf(const SectionRow& row, std::size_t count) {
    return {row.words.begin(), row.words.begin() + count};
}

using Words = std::vector<std::string>;

FoundSection found(std::string_view text, std::string_view name) {
    auto result = findDeviceSection(text, name);
    EXPECT_TRUE(result) << result.error.reason;
    return result ? std::move(*result.value) : FoundSection{};
}

} // namespace

TEST(LongValueJoins, ConfigRowWithThreePairsAndAShortValue) {
    auto row = rowOf({"CONFIG1", "0x00000000", "00003FFF", "0x00000000", "00000000", "0x00000000",
                      "00003FFF", "0x3FFF"});
    joinLongValues(row);
    EXPECT_EQ(wordsOf(row, 8), (Words{"CONFIG1", "0x0000000000003FFF", "0x0000000000000000",
                                      "0x0000000000003FFF", "0x3FFF", "", "", ""}));
}

TEST(LongValueJoins, RowsWhoseLengthsDoNotMatchStayAsWritten) {
    const Words words{"CONFIG1",  "0x0000000",  "00003FFF", "0x00000000",
                      "00000000", "0x00000000", "00003FFF", "0x3FFF"};
    auto row = rowOf(words);
    joinLongValues(row);
    EXPECT_EQ(wordsOf(row, 8), words);
}

TEST(LongValueJoins, OptionRowsAndTheCodeProtectMask) {
    auto option = rowOf({"CFG1", "FOSC", "LP", "0x00000000", "00000003", "0x00000000", "00000000"});
    joinLongValues(option);
    EXPECT_EQ(wordsOf(option, 7),
              (Words{"CFG1", "FOSC", "LP", "0x0000000000000003", "0x0000000000000000", "", ""}));
    auto mask = rowOf({"CP_MASK_CF5", "0x00000000", "0000C00F"});
    joinLongValues(mask);
    EXPECT_EQ(wordsOf(mask, 3), (Words{"CP_MASK_CF5", "0x000000000000C00F", ""}));
    // Lengths count characters, not bytes.
    auto wide = rowOf({"CFG1", "A", "B", "0x設定000000", "00000003", "0x00000000", "00000000"});
    joinLongValues(wide);
    EXPECT_EQ(wide.words[3], "0x設定00000000000003");
}

TEST(SectionSearch, StoresTheRowsOfTheFirstSectionWithTheName) {
    const std::string text = "CMT A a1 a2\n#BEGIN\nPIC1\nPGM_TYPE X\nCMT B b1 b2\n#END\n"
                             "CMT C c1\n#BEGIN\nPIC2 more words\n"
                             "; comment\n  \n\t\t\n\nPGM_TYPE FLASH1 ; not a comment, KEY 2\n"
                             "#end\nEEPROM_BYTE 0\n#END\n#BEGIN\nPIC2\nPGM_TYPE OTHER\n#END\n";
    auto section = found(text, "PIC2");
    EXPECT_EQ(section.beginLine, 8);
    // CMT rows before the section count, those inside earlier sections too.
    ASSERT_EQ(section.CMT_Table.size(), 3u);
    EXPECT_EQ(section.CMT_Table[1], (CmtRow{"B", "b1", "b2"}));
    EXPECT_EQ(section.CMT_Table[2], (CmtRow{"C", "c1", ""}));
    const auto& rows = section.Device_Section.rows;
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(wordsOf(rows[0], 5), (Words{"PGM_TYPE", "FLASH1", ";", "not", "a"}));
    EXPECT_EQ(rows[0].line, 14);
    EXPECT_EQ(wordsOf(rows[1], 2), (Words{"KEY", "2"}));
    EXPECT_EQ(rows[2].words[0], "#end"); // only the exact "#END" closes the section
    EXPECT_EQ(section.Device_Section.word(3, 0), "EEPROM_BYTE");
    EXPECT_EQ(section.Device_Section.word(4, 0), "");
    EXPECT_EQ(section.Device_Section.word(0, 99), "");
}

TEST(SectionSearch, WordsBeyondSixteenAreDropped) {
    auto section =
        found("#BEGIN\nPIC1\nK 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17\n#END\n", "PIC1");
    EXPECT_EQ(section.Device_Section.rows[0].words[15], "15");
}

TEST(SectionSearch, FaultsNameTheirLine) {
    struct Case {
        std::string text;
        std::string reason;
        int line;
    };
    std::string longRow = "K";
    for (int i = 0; i < 65; ++i)
        longRow += " w";
    std::string manyComments, manyRows = "#BEGIN\nPIC1\n";
    for (int i = 0; i < 130; ++i)
        manyComments += "CMT A B C\n";
    for (int i = 0; i < 258; ++i)
        manyRows += "CFG1 A B 1 1\n";
    const Case cases[] = {
        {"#BEGIN\nPIC1\nPGM_TYPE X\n#BEGIN\nPIC2\n#END\n", "#End が見つかりませんでした。", 4},
        {"\n#BEGIN\nPIC1\nPGM_TYPE X\n", "EOF を検出しました。", 2},
        {"#BEGIN\nPIC0\n#END\n", "デバイス 'PIC1' の設定が見つかりませんでした。", 0},
        {"#BEGIN\nPIC0\n#END\n#BEGIN", "#BEGIN の次の行にデバイス名がありません。", 4},
        {"#BEGIN\nPIC1\n" + longRow + "\n#END\n", "1行の語が多すぎます (65 語まで)。", 3},
        {"#BEGIN\nPIC0\n" + longRow + "\n#END\n", "1行の語が多すぎます (65 語まで)。", 3},
        {manyComments + "#BEGIN\nPIC1\n#END\n", "CMT 行が多すぎます (129 行まで)。", 130},
        {manyComments + "#BEGIN\nPIC0\n#END\n", "CMT 行が多すぎます (129 行まで)。", 130},
        {manyRows + "#END\n", "デバイスの設定行が多すぎます (257 行まで)。", 260},
    };
    for (const auto& c : cases) {
        auto result = findDeviceSection(c.text, "PIC1");
        ASSERT_FALSE(result) << c.text;
        EXPECT_EQ(result.error.reason, c.reason);
        EXPECT_EQ(result.error.line, c.line);
    }
}

TEST(SectionSearch, ReadsTheFixture) {
    auto text = platform::readFile(std::string(CORVEX_FIXTURES) + "/device/small.ini").bytes;
    auto section = found(text, "PIC18F2550");
    EXPECT_EQ(section.CMT_Table.size(), 2u);
    EXPECT_EQ(section.CMT_Table[1], (CmtRow{"WDTE", "ウォッチドッグタイマー", "有効/無効"}));
    EXPECT_EQ(section.Device_Section.rows.size(), 27u);
    EXPECT_EQ(section.Device_Section.word(13, 1), "0x000000000000C00F");
}
