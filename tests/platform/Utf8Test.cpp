#include "platform/Utf8.h"

#include <gtest/gtest.h>

#include <string>

using namespace corvex::platform;

TEST(Utf8, CharacterCountCountsCodePoints) {
    struct Case {
        std::string text;
        std::size_t characters;
    };
    const Case cases[] = {
        {"", 0},
        {"0x00000000", 10},
        {"ｺﾝﾌｨｸﾞ", 6},
        {"設定", 2},
        {"しばらくお待ちください.....", 16},
        {"\U0001F600 4 bytes", 9},
        // A stray continuation byte begins no character; any other byte begins one.
        {"\x80\xBF", 0},
        {"\xFF\xFE", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8CharacterCount(c.text), c.characters) << c.text;
}

TEST(Utf8, CharacterCountIsTheSameWhereverTheCharactersLie) {
    // The count goes eight bytes at a time: characters across every boundary and in the rest.
    const std::string mixed = "a設定ｺ\U0001F600b"; // 6 characters in 14 bytes
    for (std::size_t shift = 0; shift <= 16; ++shift) {
        std::string text(shift, 'x');
        for (int i = 0; i < 5; ++i)
            text += mixed;
        EXPECT_EQ(utf8CharacterCount(text), shift + 30) << shift;
    }
}
