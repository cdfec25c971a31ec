#include "core/model/BufferChecksum.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

using namespace corvex::Mod_MCU;

namespace {

std::vector<std::uint8_t> erased14Bit(std::size_t words) {
    std::vector<std::uint8_t> buffer;
    for (std::size_t w = 0; w < words; ++w) {
        buffer.push_back(0x3F);
        buffer.push_back(0xFF);
    }
    return buffer;
}

} // namespace

TEST(CheckSUM_Calc, SumsBigEndianWordsToFourDigits) {
    EXPECT_EQ(CheckSUM_Calc(erased14Bit(2048), 2048), "F800");
    std::vector<std::uint8_t> zeros(0x200000, 0);
    EXPECT_EQ(CheckSUM_Calc(zeros, 0x4000), "0000");
    zeros[2 * 5 + 1] = 0x0A;
    EXPECT_EQ(CheckSUM_Calc(zeros, 0x4000), "000A");
    zeros[2 * 6] = 0x01;
    EXPECT_EQ(CheckSUM_Calc(zeros, 0x4000), "010A");
    // only the device's words count
    EXPECT_EQ(CheckSUM_Calc(zeros, 6), "000A");
}

TEST(CheckSUM_Calc, EqualsTheWordByWordSumForAnySize) {
    // All bytes 0xFF fill every partial sum to its limit; the other buffer mixes the bytes.
    std::vector<std::uint8_t> full(0x20000, 0xFF), mixed(0x20000);
    for (std::size_t i = 0; i < mixed.size(); ++i)
        mixed[i] = static_cast<std::uint8_t>(i * 131 + 7 + i / 512);
    for (const auto* buffer : {&full, &mixed}) {
        for (std::int32_t words : {1, 3, 4, 5, 1023, 1024, 1025, 1027, 4096, 0x10000}) {
            unsigned sum = 0;
            for (std::int32_t w = 0; w < words; ++w)
                sum = (sum + (*buffer)[2 * w] * 256u + (*buffer)[2 * w + 1]) & 0xFFFF;
            char digits[8];
            std::snprintf(digits, sizeof digits, "%04X", sum);
            EXPECT_EQ(CheckSUM_Calc(*buffer, words), digits) << words;
        }
    }
}

TEST(CheckSUM_Calc, NeverReadsBeyondTheBuffer) {
    EXPECT_EQ(CheckSUM_Calc(erased14Bit(4), 100), "FFFC");
    EXPECT_EQ(CheckSUM_Calc(erased14Bit(4), 0), "0000");
    EXPECT_EQ(CheckSUM_Calc(erased14Bit(4), -5), "0000");
    EXPECT_EQ(CheckSUM_Calc({}, 10), "0000");
}

TEST(Hex_CheckSum, AppendsTheTwosComplementOfTheByteSum) {
    struct {
        const char* record;
        const char* withSum;
    } cases[] = {
        {":00000001", ":00000001FF"},
        {":10000000FF3FFF3FFF3FFF3FFF3FFF3FFF3FFF3F",
         ":10000000FF3FFF3FFF3FFF3FFF3FFF3FFF3FFF3F00"},
        {":0400000001020304", ":0400000001020304F2"},
        {":0200000400F0", ":0200000400F00A"},
        {":0200000400f0", ":0200000400f00A"},
        {":020000040100", ":020000040100F9"},
        {":01000000FF", ":01000000FF00"}, // byte sum a multiple of 256
        {":", ":00"},
        {":0", ":000"},
        {":1", ":1F0"}, // a lone last digit is a high digit
        {":0G", ":0G00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hex_CheckSum(c.record), c.withSum) << c.record;
}

TEST(PGM_Size_Split, SplitsSixteenBitSizesAndLeavesZeroBeyond) {
    const WordCount k = PGM_Size_Split(2048);
    EXPECT_EQ(k.Word_Count, 2048);
    EXPECT_EQ(k.Word_Count_Hi, 0x08);
    EXPECT_EQ(k.Word_Count_Lo, 0x00);
    const WordCount small = PGM_Size_Split(0x1FF);
    EXPECT_EQ(small.Word_Count_Hi, 0x01);
    EXPECT_EQ(small.Word_Count_Lo, 0xFF);
    const WordCount big = PGM_Size_Split(40000);
    EXPECT_EQ(big.Word_Count, 40000);
    EXPECT_EQ(big.Word_Count_Hi, 0);
    EXPECT_EQ(big.Word_Count_Lo, 0);
}
