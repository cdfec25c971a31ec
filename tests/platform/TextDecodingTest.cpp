#include "platform/TextDecoding.h"

#include <gtest/gtest.h>

using namespace corvex::platform;

TEST(TextDecoding, Utf8StaysAsItIsWithoutItsByteOrderMark) {
    EXPECT_EQ(decodeTextFile("PIC16F84A ｺﾝﾌｨｸﾞ"), "PIC16F84A ｺﾝﾌｨｸﾞ");
    EXPECT_EQ(decodeTextFile("\xEF\xBB\xBF"
                             "VERSION 1"),
              "VERSION 1");
    EXPECT_EQ(decodeTextFile(""), "");
}

TEST(TextDecoding, OtherBytesAreReadAsCp932) {
    // "設定" and half-width "ｺﾝﾌｨｸﾞ" in Shift-JIS, and the CP932-only circled digit one.
    EXPECT_EQ(decodeTextFile("\x90\xdd\x92\xe8 \xba\xdd\xcc\xa8\xb8\xde"), "設定 ｺﾝﾌｨｸﾞ");
    EXPECT_EQ(cp932ToUtf8("\x87\x40"), "①");
}

TEST(TextDecoding, UndefinedAndCutOffSequencesBecomeTheReplacementCharacter) {
    EXPECT_EQ(cp932ToUtf8("A\xa0"
                          "B"),
              "A\xEF\xBF\xBD"
              "B");
    EXPECT_EQ(cp932ToUtf8("A\x90"), "A\xEF\xBF\xBD");
}
