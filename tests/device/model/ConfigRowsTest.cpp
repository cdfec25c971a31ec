#include "device/model/ConfigRows.h"

#include "device/model/DeviceValueMapping.h"

#include <gtest/gtest.h>

using namespace corvex;

namespace {

DeviceDescription described(std::string_view rows, bool cfgReadFlag = false) {
    const std::string text = "#BEGIN\nPIC1\nPGM_TYPE FLASH1\nPOWER_MODE VPP\nPGM_SIZE_WORD 0x3FF\n"
                             "EEPROM_BYTE 0\n" +
                             std::string(rows) + "#END\n";
    auto result = readDeviceDescription(text, "PIC1", cfgReadFlag);
    EXPECT_TRUE(result) << result.error.reason;
    return result ? std::move(*result.value) : DeviceDescription{};
}

constexpr std::string_view Word1 = "CONFIG1 0x3FFF 0x0000 0x0000 0x3FFF\n"
                                   "CFG1 FOSC LP 0x0007 0x0000\nCFG1 FOSC INTRC 0x0007 0x0004\n"
                                   "CFG1 WDTE ON 0x0008 0x0008\nCFG1 WDTE OFF 0x0008 0x0000\n";

} // namespace

TEST(ConfigRows, RowGivesDefaultMaskOptionAndXor) {
    const auto& c = described(Word1).values.config;
    EXPECT_EQ(c.CFG_Default[1], 0x3FFF);
    EXPECT_EQ(c.CFG_Mask[1], 0x3FFF);
    EXPECT_EQ(c.CFG_Option[1], 0);
    EXPECT_EQ(c.CFG_Xor[1], 0x3FFF);
    EXPECT_EQ(c.CFG_Value[1], 0x3FFF);

    // Without a chip read the value is narrowed to (mask And value) Or option bits.
    const auto& narrowed = described("CONFIG1 0x3FFF 0x3000 0x0080 0x3FFF\n").values.config;
    EXPECT_EQ(narrowed.CFG_Mask[1], 0x0FFF);
    EXPECT_EQ(narrowed.CFG_Value[1], 0x0FFF);
    // Words from a chip keep the row's value as it stands.
    const auto& read = described("CONFIG1 0x3FFF 0x3000 0x0080 0x3FFF\n", true).values.config;
    EXPECT_TRUE(read.CFG_Read_Flag);
    EXPECT_EQ(read.CFG_Value[1], 0x3FFF);
}

TEST(ConfigRows, WordRebuildFromTheGrid) {
    auto d = described(Word1);
    const std::vector<GridChoice> grid{{"FOSC", "INTRC"}, {"WDTE", ""}};
    EXPECT_EQ(Mod_HFGrid::CFG_Word_Rebuild(d.values.config, 1, d.Device_Section, grid), 0x3FFC);
    const std::vector<GridChoice> both{{"FOSC", "INTRC"}, {"WDTE", "OFF"}};
    EXPECT_EQ(Mod_HFGrid::CFG_Word_Rebuild(d.values.config, 1, d.Device_Section, both), 0x3FF4);
    // A word from a chip keeps its value; the And can only clear bits.
    d.values.config.CFG_Read_Flag = true;
    d.values.config.CFG_Value[1] = 0x3FF8;
    EXPECT_EQ(Mod_HFGrid::CFG_Word_Rebuild(d.values.config, 1, d.Device_Section, grid), 0x3FF8);
    // A setting without a row changes nothing.
    d.values.config.CFG_Value[1] = 0x3FFF;
    EXPECT_EQ(
        Mod_HFGrid::CFG_Word_Rebuild(d.values.config, 1, d.Device_Section, {{"FOSC", "NONE"}}),
        0x3FFF);
}

TEST(ConfigRows, RebuildMatchesRowsInSectionOrder) {
    // The same option name in two words: the scan matches by names from the last match on, so
    // the first matching row wins.
    auto d = described("CONFIG1 0x3FFF 0x0000 0x0000 0x3FFF\nCONFIG2 0x3FFF 0x0000 0x0000 0x3FFF\n"
                       "CFG2 BOR ON 0x0001 0x0000\nCFG1 BOR ON 0x0002 0x0000\n"
                       "CFG1 BOR OFF 0x0002 0x0002\n");
    EXPECT_EQ(Mod_HFGrid::CFG_Word_Rebuild(d.values.config, 1, d.Device_Section, {{"BOR", "ON"}}),
              0x3FFE);
}

TEST(ConfigRows, OptionRowsBecomeGridRows) {
    auto d = described("CFG1 FOSC LP 7 0\nCFG1 FOSC XT 7 1\nCONFIG1 0x3FFF 0 0 0x3FFF\n"
                       "CFG1 FOSC HS 7 2\nCFG1 WDTE ON 8 8\nCFG2 WDTE ON 1 1\nCFG1 FOSC RC 7 3\n"
                       "CFG01 FOSC EXT 7 4\n");
    // Key rows between option rows do not interrupt an option; another option does; a
    // different tag with the same word number is another key.
    EXPECT_EQ(d.Grid_Options[1], (std::vector<std::string>{"FOSC", "WDTE", "FOSC", "FOSC"}));
    EXPECT_EQ(d.Grid_Options[2], std::vector<std::string>{"WDTE"});
}

TEST(ConfigRows, ImageBytes) {
    auto bytes = configImageBytes(0x0F3F, 1, "EPROM2");
    EXPECT_EQ(bytes.high, 0xCF);
    EXPECT_EQ(bytes.low, 0x3F);
    EXPECT_EQ(configImageBytes(0x0F3F, 2, "EPROM2").high, 0x0F);
    EXPECT_EQ(configImageBytes(0x0F3F, 1, "FLASH1").high, 0x0F);
}
