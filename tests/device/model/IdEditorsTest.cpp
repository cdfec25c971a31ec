// What the ID editors compute from their texts: the key filter, the linked word boxes and the
// bytes stored when a box is left.

#include "device/model/IdEditors.h"

#include <gtest/gtest.h>

using namespace corvex;

namespace {

struct KeyCase {
    TextEdit before;
    int key;
    int maxLength;
    std::optional<TextEdit> after;
};

bool same(const std::optional<TextEdit>& a, const std::optional<TextEdit>& b) {
    if (a.has_value() != b.has_value())
        return false;
    return !a || (a->text == b->text && a->selStart == b->selStart && a->selLength == b->selLength);
}

} // namespace

TEST(IdEditors, KeyFilterOfTextId) {
    const KeyCase cases[] = {
        {{"12", 2, 0}, '3', 4, TextEdit{"123", 3, 0}},   // typed at the caret
        {{"12", 0, 0}, 'a', 4, TextEdit{"A12", 1, 0}},   // a to f go in upper-cased
        {{"1234", 1, 2}, 'F', 4, TextEdit{"1F4", 2, 0}}, // replaces the selection
        {{"1234", 4, 0}, '5', 4, std::nullopt},          // no room left in the box
        {{"1234", 0, 4}, '9', 4, TextEdit{"9", 1, 0}},   // a full selection makes room
        {{"12345678", 8, 0}, '9', 8, std::nullopt},      // PIC18 boxes take eight
        {{"1234", 2, 0}, 8, 4, TextEdit{"134", 1, 0}},   // Backspace
        {{"1234", 2, 2}, 8, 4, TextEdit{"134", 1, 0}},   // it keeps the selected characters
        {{"1234", 0, 0}, 8, 4, std::nullopt},            // at the start nothing happens
        {{"1234", 0, 2}, 8, 4, std::nullopt},            // also with a selection
        {{"12", 1, 0}, 'G', 4, std::nullopt},            // no hex digit
        {{"12", 1, 0}, 'g', 4, std::nullopt},
        {{"12", 1, 0}, ' ', 4, std::nullopt},
        {{"12", 1, 0}, 13, 4, std::nullopt},           // control characters too
        {{"12", 9, 5}, '7', 4, TextEdit{"127", 3, 0}}, // a stale caret is taken as the end
    };
    for (const KeyCase& c : cases) {
        const auto after = idKeyEdit(c.before, c.key, c.maxLength);
        EXPECT_TRUE(same(after, c.after)) << c.before.text << " key " << c.key;
    }
}

TEST(IdEditors, TextIdKeepsOnlyHexDigits) {
    EXPECT_EQ(idDigitsOnly("12ab"), "12AB");
    EXPECT_EQ(idDigitsOnly("1 2-Z３4"), "124");
    EXPECT_EQ(idDigitsOnly(""), "");
}

TEST(IdEditors, HexCheckReplacesWhatIsNoDigit) {
    EXPECT_EQ(Hex_Check("12G4"), "1204");
    EXPECT_EQ(Hex_Check("ab"), "ab00");
    EXPECT_EQ(Hex_Check("12345"), "1234");
    EXPECT_EQ(Hex_Check("１２34"), "0034");
}

TEST(IdEditors, LinkedBoxesAndTextId) {
    EXPECT_EQ(linkedWordText("3ff0", "12AB", 1), "3FF1");
    EXPECT_EQ(linkedWordText("3FF0", "12AB", 4), "3FFB");
    EXPECT_EQ(linkedWordText("", "12AB", 2), "2");
    EXPECT_EQ(idWithWordDigit("12AB", "3FFf", 1), "F2AB");
    EXPECT_EQ(idWithWordDigit("12AB", "0004", 3), "124B");
    EXPECT_EQ(idWithWordDigit("12AB", "0007", 4), "12A7");
    EXPECT_EQ(limitTo14Bits("FFFF"), "3FFF");
    EXPECT_EQ(limitTo14Bits("7ABC"), "3ABC");
    EXPECT_EQ(limitTo14Bits("1204"), "1204");
}

TEST(IdEditors, WordBoxStores) {
    EXPECT_EQ(paddedWord("5"), "0005");
    EXPECT_EQ(paddedWord(""), "0000");
    EXPECT_EQ(paddedWord("1ff0"), "1FF0");
    EXPECT_EQ(wordBoxValue("1A2B"), 0x1A2B);
    EXPECT_EQ(wordBoxValue("1G2B"), 0x102B);
}

TEST(IdEditors, TextIdStoresOfThe12And14BitFamilies) {
    EXPECT_EQ(paddedShortId(""), "0000");
    EXPECT_EQ(paddedShortId("7"), "0007");
    EXPECT_EQ(paddedShortId("ABC"), "0ABC");
    EXPECT_EQ(idImageBytes("FFFF", "FLASH0"), std::nullopt);
    using Bytes = std::array<std::uint8_t, 8>;
    EXPECT_EQ(idImageBytes("1234", "FLASH0"),
              (Bytes{0x3F, 0xF1, 0x3F, 0xF2, 0x3F, 0xF3, 0x3F, 0xF4}));
    for (const char* plain : {"12C5", "5X28", "5X18"})
        EXPECT_EQ(idImageBytes("1234", plain), (Bytes{0, 1, 0, 2, 0, 3, 0, 4})) << plain;
    EXPECT_EQ(idImageBytes("FFFE", "10F2"),
              (Bytes{0x3F, 0xFF, 0x3F, 0xFF, 0x3F, 0xFF, 0x3F, 0xFE}));
}

TEST(IdEditors, TextIdStoresOfPic18) {
    EXPECT_EQ(paddedPic18Id("ABC"), "00000ABC");
    EXPECT_EQ(paddedPic18Id("123456789"), "23456789");
    EXPECT_EQ(pic18IdBytes("00000ABC"), (std::array<std::uint8_t, 8>{0, 0, 0, 0, 0, 10, 11, 12}));
}

TEST(IdEditors, LinkedDevicesAndTips) {
    EXPECT_TRUE(isLinkedIdDevice("PIC16F917"));
    EXPECT_TRUE(isLinkedIdDevice("QX-BRD887"));
    EXPECT_TRUE(isLinkedIdDevice("PIC16F716"));
    EXPECT_FALSE(isLinkedIdDevice("PIC16F877A"));
    EXPECT_FALSE(isLinkedIdDevice("pic16f917"));
    EXPECT_TRUE(textIdTip("PIC16F684").starts_with("ＩＤ番号の表示。従来の"));
    EXPECT_TRUE(textIdTip("PIC16F917").starts_with("ＩＤ番号の表示。変更するときは"));
    EXPECT_TRUE(textIdTip("PIC18F4550").starts_with("ＩＤ番号の表示。変更するときは"));
    EXPECT_EQ(wordBoxTip(3), "ＩＤ３の１４ｂｉｔデータを表示します。ＣＯＲＶＥＸライタＶ４では"
                             "１４ｂｉｔの全てが書き換え可能です。");
}
