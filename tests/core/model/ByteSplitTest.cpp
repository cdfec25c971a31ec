/*
 * Checks the conversions that split a number into big-endian bytes: two bytes for 16 bits, four
 * for 32 bits, and eight for a value scaled by ten thousand. Each takes a number or text and gives
 * nullopt when the value is out of range or the text does not read as a number.
 */
#include "core/model/ByteSplit.h"

#include <gtest/gtest.h>

using namespace corvex::Vb_common;
using B2 = std::array<std::uint8_t, 2>;
using B4 = std::array<std::uint8_t, 4>;
using B8 = std::array<std::uint8_t, 8>;

TEST(ByteSplit, IntToByteSplitsSixteenBitsAndRefusesWhatDoesNotFit) {
    EXPECT_EQ(Int_To_Byte(0x1234), (B2{0x12, 0x34}));
    EXPECT_EQ(Int_To_Byte(2048), (B2{0x08, 0x00}));
    EXPECT_EQ(Int_To_Byte(-1), (B2{0xFF, 0xFF}));
    EXPECT_EQ(Int_To_Byte(-32768), (B2{0x80, 0x00}));
    EXPECT_EQ(Int_To_Byte(32767), (B2{0x7F, 0xFF}));
    // A fraction is rounded first, and 2.5 goes to 2.
    EXPECT_EQ(Int_To_Byte(2.5), (B2{0x00, 0x02}));
    // 32768 is one past the largest signed 16-bit value.
    EXPECT_EQ(Int_To_Byte(32768), std::nullopt);
    EXPECT_EQ(Int_To_Byte(-32769), std::nullopt);
    EXPECT_EQ(Int_To_Byte(std::string_view("258")), (B2{0x01, 0x02}));
    EXPECT_EQ(Int_To_Byte(std::string_view("")), std::nullopt);
    EXPECT_EQ(Int_To_Byte(std::string_view("x")), std::nullopt);
}

TEST(ByteSplit, LongToByteGivesComplementBytesOfNegativeValues) {
    EXPECT_EQ(Long_To_Byte(-1), (B4{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Long_To_Byte(0x12345678), (B4{0x12, 0x34, 0x56, 0x78}));
    EXPECT_EQ(Long_To_Byte(2147483647), (B4{0x7F, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Long_To_Byte(2147483648.0), std::nullopt);
    // Blanks around the text are accepted, but a "0x" prefix is not.
    EXPECT_EQ(Long_To_Byte(std::string_view(" 65536 ")), (B4{0, 1, 0, 0}));
    EXPECT_EQ(Long_To_Byte(std::string_view("")), std::nullopt);
    EXPECT_EQ(Long_To_Byte(std::string_view("0x10")), std::nullopt);
}

TEST(ByteSplit, CurToByteCarriesTheValueTimesTenThousand) {
    // The serial-number window divides by 10000 first, so the bytes carry the number itself.
    EXPECT_EQ(Cur_To_Byte(123456.0 / 10000), (B8{0, 0, 0, 0, 0, 0x01, 0xE2, 0x40}));
    // 1.0 times 10000 is 10000 = 0x2710, which lands in the last two bytes.
    EXPECT_EQ(Cur_To_Byte(1.0), (B8{0, 0, 0, 0, 0, 0, 0x27, 0x10}));
    // -0.0001 becomes -1, so every two's-complement byte is 0xFF.
    EXPECT_EQ(Cur_To_Byte(-0.0001), (B8{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Cur_To_Byte(0.00005), (B8{})); // half of the last place goes to the even 0
    EXPECT_EQ(Cur_To_Byte(std::string_view("2")), (B8{0, 0, 0, 0, 0, 0, 0x4E, 0x20}));
    EXPECT_EQ(Cur_To_Byte(std::string_view("")), std::nullopt);
    // 1e15 times 10000 is 1e19, which is above the largest signed 64-bit value.
    EXPECT_EQ(Cur_To_Byte(1e15), std::nullopt);
}
