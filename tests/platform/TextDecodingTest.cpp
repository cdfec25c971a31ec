#include "platform/TextDecoding.h"

#include "support/TempDir.h"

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

namespace {

const std::string kFffd = "\xEF\xBF\xBD";

struct DecodingCase {
    std::string bytes;
    std::string text;
};

TEST(TextDecoding, Cp932TextOfTheOriginalsFiles) {
    const DecodingCase cases[] = {
        {"\x90\xDD\x92\xE8", "設定"},
        // Half-width katakana are single bytes 0xA1 to 0xDF.
        {"\xC3\xDD\xCC\xDF\xCC\xAB\xD9\xC0\xDE\x8D\xEC\x90\xAC\x8E\xB8\x94\x73",
         "ﾃﾝﾌﾟﾌｫﾙﾀﾞ作成失敗"},
        // Windows extensions, and the byte 0x5C that stays a backslash in paths.
        {"C:\\\x87\x40\x81\x60", "C:\\①～"},
        {"[PIC16F84A]\r\nCMT=\x90\xDD\x92\xE8\r\n", "[PIC16F84A]\r\nCMT=設定\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeTextFile(c.bytes), c.text);
}

TEST(TextDecoding, EveryByteThatMeansNothingBecomesOneReplacementCharacter) {
    const DecodingCase cases[] = {
        {"\x80"
         "A",
         kFffd + "A"},
        {"\xFD\xFE\xFF", kFffd + kFffd + kFffd},
        {"\x81\x20"
         "x\x90\xDD",
         kFffd + " x設"}, // a lead byte without its second byte
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeTextFile(c.bytes), c.text);
}

TEST(TextDecoding, LongCp932TextDecodesWhole) {
    std::string bytes;
    std::string text;
    for (int i = 0; i < 5000; ++i) {
        bytes += "\x90\xDD\x92\xE8\xBC\xD8\r\n";
        text += "設定ｼﾘ\r\n";
    }
    EXPECT_EQ(decodeTextFile(bytes), text);
}

TEST(TextDecoding, ReadsFilesAndReportsTheOnesItCannotRead) {
    corvex::test::TempDir dir;
    EXPECT_EQ(readTextFile(dir.write("device6.ini", "CMT=\x90\xDD\x92\xE8\n")), "CMT=設定\n");
    EXPECT_EQ(readTextFile(dir.file("missing.ini")), std::nullopt);
    EXPECT_EQ(readTextFile(dir.path()), std::nullopt);
}

} // namespace
