#include "device/model/IniItems.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

using namespace corvex;

namespace {

std::vector<std::pair<std::string, int>> items(std::string_view text) {
    IniItemReader reader(text);
    std::vector<std::pair<std::string, int>> out;
    while (!reader.atEnd()) {
        auto item = reader.next();
        out.emplace_back(item.text, item.line);
    }
    return out;
}

using Items = std::vector<std::pair<std::string, int>>;

} // namespace

TEST(IniItems, CommasAndLineBreaksEndItems) {
    EXPECT_EQ(items("PGM_TYPE FLASH1, POWER_MODE VPP\r\nEEPROM_BYTE 0\n"),
              (Items{{"PGM_TYPE FLASH1", 1}, {"POWER_MODE VPP", 1}, {"EEPROM_BYTE 0", 2}}));
    // Lone CR ends a line too; an empty line is an empty item; a comma that ends its line
    // adds no empty item.
    EXPECT_EQ(items("a\rb\n\nc,\nd,,e"),
              (Items{{"a", 1}, {"b", 2}, {"", 3}, {"c", 4}, {"d", 5}, {"", 5}, {"e", 5}}));
    EXPECT_EQ(items("last line without break"), (Items{{"last line without break", 1}}));
}

TEST(IniItems, SpacesBeforeAnItemAreSkippedAndQuotesGroup) {
    EXPECT_EQ(items("   CMT FOSC \"LP, XT\" x\n"), (Items{{"CMT FOSC \"LP", 1}, {"XT\" x", 1}}));
    EXPECT_EQ(items("  \"a, b\" dropped, c\n\"unclosed, runs to the line end\nnext"),
              (Items{{"a, b", 1}, {"c", 1}, {"unclosed, runs to the line end", 2}, {"next", 3}}));
}

TEST(IniItems, TabsBecomeEightSpaces) {
    EXPECT_EQ(Mod_HFGrid::Tab_Expand("\tA\t"), std::string(8, ' ') + "A" + std::string(8, ' '));
    EXPECT_EQ(Mod_HFGrid::Tab_Expand("　全角"), "　全角");
}

TEST(IniItems, WordSplitCutsAtRunsOfSpacesOnly) {
    using Words = std::vector<std::string>;
    EXPECT_EQ(Module1::Word_Split("  CONFIG1   0x3FFF 0x0000  "),
              (Words{"CONFIG1", "0x3FFF", "0x0000"}));
    EXPECT_EQ(Module1::Word_Split("a　b"), (Words{"a　b"})); // the full-width blank is no separator
    EXPECT_EQ(Module1::Word_Split("   "), Words{});

    std::string row;
    for (int i = 0; i < 65; ++i)
        row += "w ";
    EXPECT_EQ(Module1::Word_Split(row)->size(), 65u);
    EXPECT_FALSE(Module1::Word_Split(row + "x").has_value());
}

TEST(IniItems, ReadRowExpandsAndSplits) {
    IniItemReader reader("\tPGM_TYPE\tFLASH1\n\n");
    auto row = readRow(reader);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->word(0), "PGM_TYPE");
    EXPECT_EQ(row->word(1), "FLASH1");
    EXPECT_EQ(row->word(64), "");
    auto empty = readRow(reader);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->word(0), "");
    EXPECT_EQ(empty->line, 2);
    EXPECT_TRUE(reader.atEnd());
}

TEST(IniItems, RowKeyIsWordZeroOfTheSplitRow) {
    std::string tabbed;
    for (int i = 0; i < 65; ++i)
        tabbed += "w\t";
    const std::string_view rows[] = {"PGM_TYPE FLASH1", "\tCMT\tFOSC", "  #BEGIN", "", "   ",
                                     "a　b c",          "\t\t",        tabbed};
    for (std::string_view text : rows) {
        const auto key = rowKey(text);
        const auto row = splitRow({text, 1});
        ASSERT_TRUE(key && row) << text;
        EXPECT_EQ(*key, row->word(0)) << text;
    }
    // A Tab separates words as a space does: one word too many is a row too long.
    EXPECT_FALSE(rowKey(tabbed + "x").has_value());
    EXPECT_FALSE(splitRow({tabbed + "x", 1}).has_value());
}

TEST(IniItems, SplitIntoATableUsedAgainForEachRow) {
    struct Case {
        std::string row;
        std::optional<std::size_t> count;
        std::vector<std::string> words; // the table's three words after the split
    };
    const Case cases[] = {
        {"CONFIG1 0x3FFF 0 0x3FFF", 4, {"CONFIG1", "0x3FFF", "0"}},
        {"  PGM_TYPE\tFLASH0  ", 2, {"PGM_TYPE", "FLASH0", ""}},
        {"", 0, {"", "", ""}},
        {"ｺﾝﾌｨｸﾞ 設定", 2, {"ｺﾝﾌｨｸﾞ", "設定", ""}},
        {"a b c d e", 5, {"a", "b", "c"}},
        {"w" + std::string(128, ' '), 1, {"w", "", ""}},
    };
    // One table for every row, as a section's reader keeps it: nothing of a longer row before
    // stays behind.
    std::array<std::string, 3> table{"old", "old", "old"};
    for (const auto& c : cases) {
        EXPECT_EQ(splitRowInto({c.row, 1}, table), c.count) << c.row;
        EXPECT_EQ(std::vector<std::string>(table.begin(), table.end()), c.words) << c.row;
    }
    std::string many = "w";
    for (int i = 0; i < 64; ++i)
        many += " w";
    EXPECT_EQ(splitRowInto({many, 1}, table), 65u);
    EXPECT_FALSE(splitRowInto({many + " w", 1}, table).has_value());
}
