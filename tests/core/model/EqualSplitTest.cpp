/*
 * Checks Equal_Split, which breaks a line into 65 words at runs of blanks and makes the first '='
 * a word of its own. Tabs do not separate, and the unused words are empty.
 */
#include "core/model/EqualSplit.h"

#include <gtest/gtest.h>

using corvex::Vb_common::Equal_Split;

TEST(EqualSplit, SplitsOffTheFirstEqualSign) {
    const auto words = Equal_Split("C:\\A=PIC16F84A");
    EXPECT_EQ(words[0], "C:\\A");
    EXPECT_EQ(words[1], "=");
    EXPECT_EQ(words[2], "PIC16F84A");
    for (std::size_t i = 3; i < words.size(); ++i)
        EXPECT_EQ(words[i], "") << i;
    EXPECT_EQ(words.size(), 65u);
}

TEST(EqualSplit, RunsOfBlanksSeparateOnceAndTabsDoNot) {
    const auto words = Equal_Split("   CONFIG1   0x3FFF\t0x00  a=b=c  ");
    EXPECT_EQ(words[0], "CONFIG1");
    // A tab stays inside the word.
    EXPECT_EQ(words[1], "0x3FFF\t0x00");
    EXPECT_EQ(words[2], "a");
    EXPECT_EQ(words[3], "=");
    // Only the first '=' splits; the later one stays inside "b=c".
    EXPECT_EQ(words[4], "b=c");
    EXPECT_EQ(words[5], "");
}

TEST(EqualSplit, EmptyTextAndTooManyWords) {
    EXPECT_EQ(Equal_Split("")[0], "");
    std::string many;
    for (int i = 0; i < 70; ++i)
        many += std::to_string(i) + " ";
    const auto words = Equal_Split(many);
    EXPECT_EQ(words[0], "0");
    // Of the 70 numbers, "64" fills the last of the 65 slots.
    EXPECT_EQ(words[64], "64"); // the rest is dropped
}
