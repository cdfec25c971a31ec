/*
 * Checks the helpers behind EEPROM editing. They copy a layout's data bytes out of EE_Buffer and
 * put them back, cut the copy into full grid rows of sixteen, and turn the text of the decimal,
 * hex and bit boxes into a byte. Each buffer byte is filled with its own index so that a result
 * shows where it came from.
 */
#include "core/model/EepromEditBytes.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace corvex;

TEST(EepromEditBytes, TheCopyTakesTheDataBytesOfItsLayoutAndPutsThemBack) {
    PcBuffers buffers;
    std::iota(buffers.EE_Buffer.begin(), buffers.EE_Buffer.end(), std::uint8_t{0});

    // TwoByte takes the odd indexes, the second byte of each pair, so four bytes come from 1, 3, 5
    // and 7.
    auto two = eepromEditCopy(buffers, 4, EepromLayout::TwoByte);
    EXPECT_EQ(two, (std::vector<std::uint8_t>{1, 3, 5, 7}));
    auto one = eepromEditCopy(buffers, 4, EepromLayout::OneByte);
    EXPECT_EQ(one, (std::vector<std::uint8_t>{0, 1, 2, 3}));

    two = {0xA0, 0xA1, 0xA2, 0xA3};
    // Writing back fills indexes 1, 3, 5 and 7 only; index 9 lies past the four bytes written.
    putEepromEditCopy(buffers, two, EepromLayout::TwoByte);
    EXPECT_EQ(buffers.EE_Buffer[0], 0); // the high bytes stay
    EXPECT_EQ(buffers.EE_Buffer[1], 0xA0);
    EXPECT_EQ(buffers.EE_Buffer[6], 6);
    EXPECT_EQ(buffers.EE_Buffer[7], 0xA3);
    EXPECT_EQ(buffers.EE_Buffer[9], 9);
}

TEST(EepromEditBytes, TheCopyNeverReachesBeyondTheBuffer) {
    PcBuffers buffers;
    // The buffer holds 2048 bytes, so TwoByte yields at most 1024 and OneByte at most 2048.
    EXPECT_EQ(eepromEditCopy(buffers, 4096, EepromLayout::TwoByte).size(), 1024u);
    EXPECT_EQ(eepromEditCopy(buffers, 4096, EepromLayout::OneByte).size(), 2048u);
    EXPECT_TRUE(eepromEditCopy(buffers, -1, EepromLayout::OneByte).empty());
    const std::vector<std::uint8_t> tooLong(3000, 0x55);
    // Only 1024 of the 3000 bytes fit in TwoByte. The last lands at odd index 2047, and even index
    // 2046 keeps its zero.
    putEepromEditCopy(buffers, tooLong, EepromLayout::TwoByte);
    EXPECT_EQ(buffers.EE_Buffer[2047], 0x55);
    EXPECT_EQ(buffers.EE_Buffer[2046], 0);
}

TEST(EepromEditBytes, GridRowsAreFullRowsOfSixteen) {
    EXPECT_EQ(eepromGridRows(256), 16);
    EXPECT_EQ(eepromGridRows(64), 4);
    // 40 bytes make 2 full rows (32 bytes).
    EXPECT_EQ(eepromGridRows(40), 2); // the last eight bytes are not shown
    EXPECT_EQ(eepromGridRows(0), 0);
}

TEST(EepromEditBytes, AGridRowHoldsItsAddressCellsAndCharacters) {
    std::vector<std::uint8_t> bytes(32, 0xFF);
    const std::uint8_t second[16] = {0x20, 0x22, 0x2C, 0x41, 0x7F, 0xB1, 0x00, 0x61,
                                     0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69};
    std::copy(std::begin(second), std::end(second), bytes.begin() + 16);
    // Rows are numbered from 1, so row 2 starts at 0x10. The row text is tab-separated: the
    // address, sixteen "0x" cells, then the characters, where GridFill turns the blank, quote and
    // comma into Dot.
    EXPECT_EQ(eepromGridRow(bytes, 2, ByteCharacters::GridFill),
              "0x000010\t0x20\t0x22\t0x2C\t0x41\t0x7F\t0xB1\t0x00\t0x61\t0x62\t0x63\t0x64\t0x65\t"
              "0x66\t0x67\t0x68\t0x69\t･･･A\x7Fｱ･abcdefghi");
    // Edited shows the blank, quote and comma that GridFill hides.
    EXPECT_EQ(eepromRowCharacters(bytes, 2, ByteCharacters::Edited), " \",A\x7Fｱ･abcdefghi");
    EXPECT_TRUE(eepromGridRow(bytes, 1, ByteCharacters::GridFill).starts_with("0x000000\t0xFF\t"));
}

TEST(EepromEditBytes, TheDecimalBoxGivesAByteTheMaximumOrNothing) {
    struct {
        const char* text;
        std::optional<std::uint8_t> byte;
        bool maximum;
    } cases[] = {
        {"0", 0, false},       {"65", 65, false},    {"255", 255, false}, {"256", 255, true},
        {"300", 255, true},    {"", 255, true},      {"abc", 255, true},  {"-", 255, true},
        {"-5", {}, false},     {"2.5", 2, false},    {"3.5", 4, false},   {"-0.4", 0, false},
        {"255.4", 255, false}, {"255.5", 255, true},
    };
    // The decimal box rounds halves to even (2.5 to 2, 3.5 to 4). Anything above 255, or empty or
    // unreadable text, gives 255 with showsMaximum set, and 255.5 rounds to 256 so it also counts.
    // A negative value that rounds below zero gives no byte.
    for (const auto& c : cases) {
        const DecimalEdit edit = decimalEdit(c.text);
        EXPECT_EQ(edit.byte, c.byte) << c.text;
        EXPECT_EQ(edit.showsMaximum, c.maximum) << c.text;
    }
}

TEST(EepromEditBytes, TheHexadecimalBoxCountsOtherCharactersAsZero) {
    // Characters that are not hex digits count as zero, so "1G" reads as 1 then 0, giving 0x10.
    EXPECT_EQ(hexEdit("G"), 0x00);
    EXPECT_EQ(hexEdit("1G"), 0x10);
    EXPECT_EQ(hexEdit("ab"), 0xAB);
    EXPECT_EQ(hexEdit(""), 0x00);
    EXPECT_EQ(hexEdit("FF"), 0xFF);
    // Three digits are more than a byte can hold.
    EXPECT_EQ(hexEdit("100"), std::nullopt); // more than a byte
}

TEST(EepromEditBytes, TheBitBoxesMakeTheByte) {
    // The first box is bit 0, so bits 0 and 6 make 0x41.
    const std::array<bool, 8> ticked{true, false, false, false, false, false, true, false};
    EXPECT_EQ(bitsEdit(ticked), 0x41);
}
