#include "core/model/ByteCharacters.h"

#include <gtest/gtest.h>

using namespace corvex;

namespace {

const std::string dot(NoCharacter);

} // namespace

TEST(ByteCharacters, EachRuleShowsItsBytesAndTheDotForTheOthers) {
    using enum ByteCharacters;
    struct {
        std::uint8_t b;
        std::string printable, gridFill, edited;
    } cases[] = {
        {0x00, dot, dot, dot}, {0x1F, dot, dot, dot},   {0x20, " ", dot, " "},
        {0x21, "!", "!", "!"}, {0x22, "\"", dot, "\""}, {0x2C, ",", dot, ","},
        {0x41, "A", "A", "A"}, {0x7E, "~", "~", "~"},   {0x7F, dot, "\x7F", "\x7F"},
        {0x80, dot, dot, dot}, {0xA0, dot, dot, dot}, // the code page has no character there
        {0xA1, dot, "｡", "｡"},                        // the first half-width katakana
        {0xA5, dot, "･", "･"},                        // the middle dot is itself a character
        {0xB1, dot, "ｱ", "ｱ"}, {0xDF, dot, "ﾟ", "ﾟ"}, // the last one
        {0xE0, dot, dot, dot},                        // lead bytes of double-byte characters
        {0xFF, dot, dot, dot},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(byteCharacter(c.b, Printable), c.printable) << int(c.b);
        EXPECT_EQ(byteCharacter(c.b, GridFill), c.gridFill) << int(c.b);
        EXPECT_EQ(byteCharacter(c.b, Edited), c.edited) << int(c.b);
    }
}
