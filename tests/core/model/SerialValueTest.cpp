#include "core/model/SerialValue.h"

#include <gtest/gtest.h>

using namespace corvex;

TEST(SerialValue, DecimalTextsBecomeTenThousandths) {
    struct {
        const char* text;
        std::optional<FixedPoint> value;
    } cases[] = {
        {"0", 0},
        {"100", 1000000},
        {" 7 ", 70000},
        {"1.5", 15000},
        {".25", 2500},
        {"5.", 50000},
        {"-2", -20000},
        {"0.00005", 0}, // half of the last place goes to the even one
        {"0.00015", 2},
        {"0.000051", 1},
        {"1e3", 10000000},
        {"922337203685477.5807", 9223372036854775807},
        {"-922337203685477.5808", INT64_MIN},
        {"922337203685477.5808", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {"1.2.3", std::nullopt},
        {"12a", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fixedPointValue(c.text), c.value) << c.text;
}

TEST(SerialValue, ValuesAsDecimalTextAndAsIntegers) {
    EXPECT_EQ(fixedPointText(0), "0");
    EXPECT_EQ(fixedPointText(1050000), "105");
    EXPECT_EQ(fixedPointText(-25000), "-2.5");
    EXPECT_EQ(fixedPointText(1), "0.0001");
    EXPECT_EQ(fixedPointText(INT64_MIN), "-922337203685477.5808");
    EXPECT_EQ(fixedPointInteger(25000), 2); // 2.5 to the even 2
    EXPECT_EQ(fixedPointInteger(35000), 4);
    EXPECT_EQ(fixedPointInteger(-25000), -2);
    EXPECT_EQ(fixedPointInteger(-25001), -3);
    EXPECT_EQ(fixedPointSum(INT64_MAX, 1), std::nullopt);
    EXPECT_EQ(fixedPointSum(10000, -20000), -10000);
}

TEST(SerialValue, TheRadixSwitchRewritesWhatHasTheOtherForm) {
    EXPECT_EQ(hexadecimalForm("100"), "64");
    EXPECT_EQ(hexadecimalForm("2.5"), "2");
    EXPECT_EQ(hexadecimalForm("2147483647"), "7FFFFFFF");
    EXPECT_EQ(hexadecimalForm("2147483648"), std::nullopt);
    EXPECT_EQ(hexadecimalForm("-1"), std::nullopt);
    EXPECT_EQ(hexadecimalForm(""), std::nullopt);
    EXPECT_EQ(decimalForm("64"), "100");
    EXPECT_EQ(decimalForm("ffffffff"), "4294967295");
    EXPECT_EQ(decimalForm("100000000"), std::nullopt); // nine digits
    EXPECT_EQ(decimalForm("."), std::nullopt);
    EXPECT_EQ(serialBoxValue("64", true), 1000000);
    EXPECT_EQ(serialBoxValue("64", false), 640000);
    EXPECT_EQ(serialBoxValue("G", true), std::nullopt);
}

TEST(SerialValue, CountsAreReadUpToTheirFirstOtherCharacter) {
    EXPECT_EQ(leadingDecimal("12"), 12);
    EXPECT_EQ(leadingDecimal(" 3x"), 3);
    EXPECT_EQ(leadingDecimal("1A"), 1);
    EXPECT_EQ(leadingDecimal("A"), 0);
    EXPECT_EQ(leadingDecimal(""), 0);
    EXPECT_EQ(leadingDecimal("2.5"), 2.5);
}

TEST(SerialValue, TheWrittenBytesByByteCount) {
    EXPECT_EQ(serialBytesText(1000000, 2), "00:64");
    EXPECT_EQ(serialBytesText(1100000, 2), "00:6E");
    EXPECT_EQ(serialBytesText(0x01020304LL * 10000, 4), "01:02:03:04");
    EXPECT_EQ(serialBytesText(0x01020304LL * 10000, 6), "01:02:03:04"); // four at most
    EXPECT_EQ(serialBytesText(0x01020304LL * 10000, 3), "02:03:04");
    EXPECT_EQ(serialBytesText(0x01020304LL * 10000, 1), "04");
    EXPECT_EQ(serialBytesText(0x01020304LL * 10000, 0), "");
    EXPECT_EQ(serialBytesText(-10000, 2), "FF:FF");
    EXPECT_EQ(serialBytesText(0, 3), "00:00:00");
}

TEST(SerialValue, TheEndAddressIsStartPlusCount) {
    EXPECT_EQ(serialEndAddress("10", "4"), "14");
    EXPECT_EQ(serialEndAddress("0", "1"), "1");
    EXPECT_EQ(serialEndAddress("F000", "4"), "F004");
    EXPECT_EQ(serialEndAddress("", "2"), "2");
    EXPECT_EQ(serialEndAddress("ff", "1"), "100");
    EXPECT_EQ(serialEndAddress("1.2", "1"), std::nullopt);
}

TEST(SerialValue, KeyFiltersPassConvertOrRefuse) {
    struct {
        int key;
        int decimalData, hexData, address, count;
    } cases[] = {
        {'5', '5', '5', '5', '5'}, {'A', 1, 'A', 'A', 1}, {'a', 1, 'A', 'A', 1},
        {'f', 1, 'F', 'F', 1},     {'G', 1, 1, 1, 1},     {'.', '.', '.', '.', '.'},
        {8, 8, 8, 8, 8},           {13, 13, 13, 13, 13},  {'-', 1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(serialDataKey(c.key, false), c.decimalData) << c.key;
        EXPECT_EQ(serialDataKey(c.key, true), c.hexData) << c.key;
        EXPECT_EQ(serialAddressKey(c.key), c.address) << c.key;
        EXPECT_EQ(serialCountKey(c.key), c.count) << c.key;
    }
}
