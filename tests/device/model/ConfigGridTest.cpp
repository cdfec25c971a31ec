// What the configuration-bit grids show for a word, the drop-down's settings, the row
// comments and the code-protect flag.

#include "device/model/ConfigGrid.h"

#include <gtest/gtest.h>

using namespace corvex;

namespace {

DeviceSectionTable section(std::initializer_list<std::array<std::string, 5>> rows) {
    DeviceSectionTable table;
    for (const auto& words : rows) {
        SectionRow row;
        std::copy(words.begin(), words.end(), row.words.begin());
        table.rows.push_back(row);
    }
    return table;
}

const DeviceSectionTable cpOnFirst = section({
    {"PGM_TYPE", "FLASH0"},
    {"CFG1", "FOSC", "LP", "0x0007", "0x0000"},
    {"CFG1", "FOSC", "XT", "0x0007", "0x0001"},
    {"CFG1", "CP", "ON", "0x0040", "0x0000"},
    {"CFG1", "CP", "OFF", "0x0040", "0x0040"},
    {"CFG2", "WRT", "OFF", "0x0003", "0x0003"},
});

} // namespace

TEST(ConfigGrid, TheLastMatchingSettingIsShown) {
    const auto grid = shownSettings(cpOnFirst, {"FOSC", "CP", "", "NONE"}, 0x3FB1);
    const auto& shown = grid.shown;
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0], "XT");
    EXPECT_EQ(shown[1], "ON");
    EXPECT_EQ(shown[2], std::nullopt); // an empty row
    EXPECT_EQ(shown[3], std::nullopt); // no setting matches: the cell keeps its text
    ASSERT_TRUE(grid.lastNamed);
    EXPECT_EQ(grid.lastNamed->mask, 0x0040); // the CP OFF row
    EXPECT_EQ(grid.lastNamed->value, 0x0040);
    // Options of the same name in two words: each grid examines the rows of both.
    const auto twice = section(
        {{"CFG1", "WRT", "ON", "0x0001", "0x0000"}, {"CFG2", "WRT", "HALF", "0x0003", "0x0001"}});
    EXPECT_EQ(shownSettings(twice, {"WRT"}, 0x0001).shown[0], "HALF");
    EXPECT_EQ(shownSettings(twice, {"WRT"}, 0x0000).shown[0], "ON");
}

TEST(ConfigGrid, CodeProtectionComesFromTheMaskWhateverTheRowOrder) {
    const auto cpOffFirst = section({
        {"CFG1", "CP", "OFF", "0x0040", "0x0040"},
        {"CFG1", "CP", "ON", "0x0040", "0x0000"},
    });
    ConfigWords::Table words{};
    words[1] = 0x3FB1; // CP bit clear: protected
    EXPECT_TRUE(codeProtected(cpOnFirst, words, 7));
    EXPECT_TRUE(codeProtected(cpOffFirst, words, 7));
    words[1] = 0x3FFF;
    EXPECT_FALSE(codeProtected(cpOnFirst, words, 7));
    EXPECT_FALSE(codeProtected(cpOffFirst, words, 7));
    // Each word is checked against its own CP rows only.
    const auto twoWords = section(
        {{"CFG1", "CP", "ON", "0x0040", "0x0000"}, {"CFG2", "CP", "ON", "0x0003", "0x0000"}});
    words[1] = 0x0040;
    words[2] = 0x0003;
    EXPECT_FALSE(codeProtected(twoWords, words, 7));
    words[2] = 0x0001;
    EXPECT_TRUE(codeProtected(twoWords, words, 7));
    EXPECT_FALSE(codeProtected(twoWords, words, 1)); // only the grids on show count
}

TEST(ConfigGrid, DropDownSettingsInSectionOrder) {
    EXPECT_EQ(optionSettings(cpOnFirst, "CP"), (std::vector<std::string>{"ON", "OFF"}));
    EXPECT_EQ(optionSettings(cpOnFirst, "NONE"), std::vector<std::string>{});
}

TEST(ConfigGrid, RowComments) {
    const std::vector<CmtRow> table{{"CP", "first", "1"}, {"WDT", "dog", ""}, {"CP", "last", "2"}};
    const auto cp = optionComment(table, "CP");
    ASSERT_TRUE(cp);
    EXPECT_EQ(cp->message, "last");
    EXPECT_EQ(cp->extra, "2");
    EXPECT_FALSE(optionComment(table, "FOSC"));
    // The table's empty rows name the empty option.
    const auto empty = optionComment(table, "");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->message, "");
    EXPECT_EQ(empty->extra, "");
}

TEST(ConfigGrid, HeaderText) {
    EXPECT_EQ(gridWordHeader(0x3F), "0x003F");
    EXPECT_EQ(gridWordHeader(0x123ABCD), "0xABCD");
}
