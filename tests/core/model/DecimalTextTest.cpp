/*
 * Checks the text-to-number helpers. These cover half-to-even rounding, 16- and 32-bit integers,
 * singles, and truth values taken from words or numbers, with nullopt for anything that does not
 * fit or does not read.
 */
#include "core/model/DecimalText.h"

#include <gtest/gtest.h>

using namespace corvex;

TEST(DecimalText, RoundsHalvesToEven) {
    EXPECT_EQ(roundHalfEven(0.5), 0);
    EXPECT_EQ(roundHalfEven(1.5), 2);
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(roundHalfEven(-1.5), -2);
    EXPECT_EQ(roundHalfEven(2.4999), 2);
    EXPECT_EQ(roundHalfEven(3.5000001), 4);
}

TEST(DecimalText, ConvertsIntegersSinglesAndTruthValues) {
    EXPECT_EQ(decimalToInt16("7860"), 7860);
    // 40000 is above 32767, so it fits the 32-bit reader only.
    EXPECT_EQ(decimalToInt16("40000"), std::nullopt);
    EXPECT_EQ(decimalToInt32("40000"), 40000);
    EXPECT_EQ(decimalToSingle(" 100.5 "), 100.5f);
    // 1e39 is beyond the largest single, which is about 3.4e38.
    EXPECT_EQ(decimalToSingle("1e39"), std::nullopt);
    EXPECT_EQ(decimalToSingle("abc"), std::nullopt);
    EXPECT_EQ(textToTruth("True"), true);
    EXPECT_EQ(textToTruth("FALSE"), false);
    EXPECT_EQ(textToTruth("1"), true);
    // Both -1 and 1 count as true.
    EXPECT_EQ(textToTruth("-1"), true);
    EXPECT_EQ(textToTruth("0"), false);
    EXPECT_EQ(textToTruth(""), std::nullopt);
    EXPECT_EQ(textToTruth("yes"), std::nullopt);
}
