#include "families/pic18/PIC18_CodeProtect.h"

#include <gtest/gtest.h>

using namespace corvex;

TEST(PIC18_CodeProtect, TheReadAndBlankRulesOnWordFive) {
    struct Case {
        std::int32_t word, mask, xor5;
        const char* read;
        const char* blank;
    };
    const Case cases[] = {
        {0xC003, 0x8003, 0xC003, "--", "--"},
        {0xC001, 0x8003, 0xC003, "P-", "P-"},
        {0x4003, 0x8003, 0xC003, "-D", "-D"},
        {0x4000, 0x8003, 0xC003, "PD", "PD"},
        {0xFFFF, 0x0003, 0xC003, "--", "--"},
        {0x0000, 0x0003, 0xC003, "P-", "P-"},
        {0x0000, 0x8000, 0xC003, "-D", "-D"},
        // A program bit outside the XOR mask counts for the read rule only.
        {0xC001, 0x8003, 0xC001, "P-", "--"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pic18::readRuleState(c.word, c.mask), c.read) << std::hex << c.word;
        EXPECT_EQ(pic18::blankRuleState(c.word, c.mask, c.xor5), c.blank) << std::hex << c.word;
    }
    EXPECT_EQ(pic18::protectionText("--"), "");
    EXPECT_EQ(pic18::protectionText("PD"),
              "プログラムメモリ＆ＥＥＰＲＯＭデータメモリがコードプロテクトされています。");
}
