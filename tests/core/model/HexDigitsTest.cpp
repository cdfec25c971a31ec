/*
 * Checks the hex-digit helpers. One turns a value into a digit, and the others read a digit or a
 * string of digits into a value. Lowercase, empty text and characters outside the digits are
 * handled differently by each: some give zero for lowercase, others accept it.
 */
#include "core/model/HexDigits.h"

#include <gtest/gtest.h>

using namespace corvex;

TEST(HexDigits, ValToHexCharGivesOneDigitAndZeroOutsideTheRange) {
    EXPECT_EQ(Vb_common::Val_To_HexChar(0), "0");
    EXPECT_EQ(Vb_common::Val_To_HexChar(9), "9");
    EXPECT_EQ(Vb_common::Val_To_HexChar(10), "A");
    EXPECT_EQ(Vb_common::Val_To_HexChar(15), "F");
    EXPECT_EQ(Vb_common::Val_To_HexChar(16), "0");
    EXPECT_EQ(Vb_common::Val_To_HexChar(-1), "0");
}

// Only the last four characters count, padded on the left when fewer, and any other character
// reads as zero. Characters, not bytes, are counted, so "12あ" reads as 1, 2, 0, giving 0x120.
TEST(HexDigits, HexStrToValReadsTheLastFourPaddedCharacters) {
    struct {
        const char* text;
        std::int32_t value;
    } cases[] = {{"f", 15},   {"", 0},        {"12345", 0x2345}, {"ffff", 0xFFFF}, {"3fFf", 0x3FFF},
                 {"xyz1", 1}, {"1 2", 0x102}, {"12あ", 0x120},   {"あいうえ", 0},  {"あ1", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(Vb_common::HexStr_To_Val(c.text), c.value) << c.text;
}

TEST(HexDigits, HexCharToValTakesUpperCaseOnly) {
    EXPECT_EQ(Vb_common::HexChar_To_Val("0"), 0);
    EXPECT_EQ(Vb_common::HexChar_To_Val("9"), 9);
    EXPECT_EQ(Vb_common::HexChar_To_Val("A"), 10);
    EXPECT_EQ(Vb_common::HexChar_To_Val("F"), 15);
    // Lowercase gives 0 here, as does any text that is not exactly one character.
    EXPECT_EQ(Vb_common::HexChar_To_Val("f"), 0);
    EXPECT_EQ(Vb_common::HexChar_To_Val("G"), 0);
    EXPECT_EQ(Vb_common::HexChar_To_Val(""), 0);
    EXPECT_EQ(Vb_common::HexChar_To_Val("1F"), 0);
}

TEST(HexDigits, HexDigitValueTakesEitherCase) {
    EXPECT_EQ(Module1::HexDigit_Value("a"), 10);
    EXPECT_EQ(Module1::HexDigit_Value("F"), 15);
    EXPECT_EQ(Module1::HexDigit_Value("7"), 7);
    EXPECT_EQ(Module1::HexDigit_Value("g"), 0);
    EXPECT_EQ(Module1::HexDigit_Value(""), 0);
}

TEST(HexDigits, Hex4ValueCountsLowerCaseAndTakesOtherTextAsZero) {
    // "f" counts as 15 and "z" as 0, so the digits 3, F, F, 0 give 0x3FF0.
    EXPECT_EQ(Module1::Hex4_Value("3", "F", "f", "z"), 0x3FF0);
    EXPECT_EQ(Module1::Hex4_Value("F", "F", "F", "F"), 0xFFFF);
    EXPECT_EQ(Module1::Hex4_Value("0", "0", "", ""), 0);
}
