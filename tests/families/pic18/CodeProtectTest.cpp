#include "families/pic18/CodeProtect.h"

#include <gtest/gtest.h>

using namespace corvex;

// One rule for the read, the verification and the blank check; bit 15 marks the data EEPROM
// alone.
TEST(PIC18_CodeProtect, TheRuleOnWordFive) {
    struct Case {
        std::int32_t word, mask;
        const char* state;
    };
    const Case cases[] = {
        {0xC003, 0x8003, "--"}, {0xC001, 0x8003, "P-"}, {0x4003, 0x8003, "-D"},
        {0x4000, 0x8003, "PD"}, {0xFFFF, 0x0003, "--"}, {0x0000, 0x0003, "P-"},
        {0x0000, 0x8000, "-D"}, {0x7FFF, 0xC00F, "-D"}, {0x0000, 0x0000, "--"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(families::pic18::readRuleState(c.word, c.mask), c.state) << std::hex << c.word;
    EXPECT_EQ(families::pic18::protectionText("--"), "");
    EXPECT_EQ(families::pic18::protectionText("PD"),
              "プログラムメモリ＆ＥＥＰＲＯＭデータメモリがコードプロテクトされています。");
}
