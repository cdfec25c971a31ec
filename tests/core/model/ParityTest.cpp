#include "core/model/Parity.h"

#include <gtest/gtest.h>

#include <bit>

using corvex::Mod_MCU::Parity_Set;

TEST(Parity_Set, MarksEvenAndOddBitGroupsInOppositeSenses) {
    struct Case {
        std::uint8_t hi, lo, expected;
    };
    const Case cases[] = {
        {0x3F, 0xFF, 0x7F}, // seven 1 bits on each side
        {0x00, 0x00, 0x80}, {0x00, 0x01, 0xC0},
        {0xFF, 0xFF, 0x7F}, // the incoming bits 6 and 7 do not count
        {0x00, 0x02, 0x00},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parity_Set(c.hi, c.lo), c.expected) << int(c.hi) << ' ' << int(c.lo);
}

TEST(Parity_Set, CountsAreEvenOverEvenBitsAndOddOverOddBitsForEveryWord) {
    for (unsigned word = 0; word < 0x4000; ++word) {
        const unsigned hi = Parity_Set(static_cast<std::uint8_t>(word >> 8),
                                       static_cast<std::uint8_t>(word & 0xFF));
        const unsigned full = hi * 256 + (word & 0xFF);
        ASSERT_EQ(full & 0x3FFF, word);
        ASSERT_EQ(std::popcount(full & 0x5555u) % 2, 0) << word;
        ASSERT_EQ(std::popcount(full & 0xAAAAu) % 2, 1) << word;
    }
}
