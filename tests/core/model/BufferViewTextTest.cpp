/*
 * Checks the text dumps of program memory and EEPROM. Each line is a hex address, then the words
 * or bytes, then one character column per byte, where a byte with no shown character becomes Dot.
 * Each test builds buffers for one device with BufferBench, sets bytes directly and splits the
 * result with the local lines helper. Program lines need a full row to appear, while EEPROM lines
 * may end short.
 */
#include "core/model/BufferViewText.h"

#include "support/BufferBench.h"

#include <gtest/gtest.h>

using namespace corvex;
using corvex::test::BufferBench;

namespace {

// The character the views print for a byte that has no character of its own; expected lines are
// built from it.
const std::string Dot = "･";

std::string repeat(std::string_view s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// Splits at each newline; a final newline adds no empty element, so "\n" gives one empty line,
// which is what the no-EEPROM test relies on.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find('\n', pos);
        out.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return out;
}

} // namespace

TEST(ProgramView, ErasedFourteenBitDeviceCountsWordAddresses) {
    BufferBench bench("FLASH4", "PIC16F84A", 1024, 64);
    bench.erase();
    const auto ls = lines(programViewText(bench.buffers, bench.device, false));
    ASSERT_EQ(ls.size(), 128u);
    EXPECT_EQ(ls[0], "000000: " + repeat("3FFF ", 8) + repeat(Dot, 16));
    EXPECT_TRUE(ls[1].starts_with("000008: "));
    EXPECT_TRUE(ls[127].starts_with("0003F8: "));
}

// 1020 words hold 127 full lines (1016 words); the four words left over make no line.
TEST(ProgramView, IncompleteLastLineIsNotShown) {
    BufferBench bench("FLASH4", "PIC16F84A", 1020, 64);
    EXPECT_EQ(lines(programViewText(bench.buffers, bench.device, false)).size(), 127u);
}

// Program bytes sit in the buffer in the order they are printed, so bytes 0x41 and 0x42 show as
// "4142" and "AB".
TEST(ProgramView, CharacterColumnsOfPic18AndFourteenBit) {
    BufferBench pic18("18F_00", "PIC18F4550", 4096, 256);
    pic18.buffers.PGM_Buffer[0] = 0x41;
    pic18.buffers.PGM_Buffer[1] = 0x42;
    pic18.buffers.PGM_Buffer[16] = 0x20;
    pic18.buffers.PGM_Buffer[17] = 0x7E;
    const auto ls = lines(programViewText(pic18.buffers, pic18.device, false));
    ASSERT_EQ(ls.size(), 512u);
    EXPECT_EQ(ls[0], "000000: 4142 " + repeat("0000 ", 7) + "AB" + repeat(Dot, 14));
    // 0x20 is shown as a blank in the program view.
    EXPECT_EQ(ls[1], "000010: 207E " + repeat("0000 ", 7) + " ~" + repeat(Dot, 14));
    // Here addresses count bytes: 4096 words are 8192 bytes, at 16 per line that gives 512 lines,
    // and the last starts at 8176 = 0x1FF0.
    EXPECT_TRUE(ls[511].starts_with("001FF0: "));

    // On the 14-bit device the byte at index 1 shows 'A' in the second character column, while its
    // partner byte shows Dot.
    BufferBench midrange("FLASH4", "PIC16F84A", 1024, 64);
    midrange.buffers.PGM_Buffer[1] = 0x41;
    EXPECT_TRUE(lines(programViewText(midrange.buffers, midrange.device, false))[0].ends_with(
        Dot + "A" + repeat(Dot, 14)));

    // "18C" keys count bytes but show a dot for the first byte of each word.
    BufferBench pic18c("18C_00", "PIC18C452", 16384, 0);
    pic18c.buffers.PGM_Buffer[0] = 0x41;
    pic18c.buffers.PGM_Buffer[1] = 0x42;
    const auto cl = lines(programViewText(pic18c.buffers, pic18c.device, false));
    EXPECT_TRUE(cl[1].starts_with("000010: "));
    // "4142" is printed, but the 0x41 in the first byte of the word gives Dot instead of 'A'.
    EXPECT_TRUE(cl[0].ends_with("4142 " + repeat("0000 ", 7) + Dot + "B" + repeat(Dot, 14)));
}

// With the parity flag each word column becomes three dashes and a check digit taken from that
// word; the four words here hold the bytes set below, and the rest stay zero.
TEST(ProgramView, ParityViewShowsTheCheckBits) {
    BufferBench bench("EPROM2", "PIC16C622", 2048, 0);
    bench.buffers.PGM_Buffer[0] = 0xC5;
    bench.buffers.PGM_Buffer[2] = 0x45;
    bench.buffers.PGM_Buffer[4] = 0x80;
    const auto ls = lines(programViewText(bench.buffers, bench.device, true));
    EXPECT_TRUE(ls[0].starts_with("000000: ---3 ---1 ---2 ---0 ")) << ls[0];
}

// TwoByte with 64 bytes on an erased buffer gives four lines of sixteen "FF " cells; EEPROM
// addresses have four digits and no blank after the colon.
TEST(EepromView, TwoByteAndOneByteLayouts) {
    BufferBench bench("FLASH4", "PIC16F84A", 1024, 64);
    bench.erase();
    auto ls = lines(eepromViewText(bench.buffers, 64, EepromLayout::TwoByte));
    ASSERT_EQ(ls.size(), 4u);
    EXPECT_EQ(ls[0], "0000:" + repeat("FF ", 16) + repeat(Dot, 16));
    EXPECT_EQ(ls[3].substr(0, 5), "0030:");

    bench.buffers.EE_Buffer.fill(0);
    bench.buffers.EE_Buffer[0] = 0x7F;
    bench.buffers.EE_Buffer[1] = 0x1F;
    bench.buffers.EE_Buffer[2] = 0x20;
    bench.buffers.EE_Buffer[3] = 0x41;
    // OneByte with 20 bytes gives one full line and a second line of only four bytes. 0x7F and
    // 0x1F show Dot, 0x20 shows a blank and 0x41 shows 'A'.
    ls = lines(eepromViewText(bench.buffers, 20, EepromLayout::OneByte));
    ASSERT_EQ(ls.size(), 2u);
    EXPECT_EQ(ls[0], "0000:7F 1F 20 41 " + repeat("00 ", 12) + Dot + Dot + " A" + repeat(Dot, 12));
    EXPECT_EQ(ls[1], "0010:00 00 00 00 " + repeat(Dot, 4));
    // TwoByte takes every second buffer byte, starting at index 1, so the first cells are 0x1F and
    // 0x41.
    ls = lines(eepromViewText(bench.buffers, 20, EepromLayout::TwoByte));
    EXPECT_TRUE(ls[0].starts_with("0000:1F 41 00 ")) << ls[0];
}

// A zero or negative size gives only a newline.
TEST(EepromView, WithoutEepromOneEmptyLine) {
    BufferBench bench("FLASH2", "PIC16F73", 4096, 0);
    EXPECT_EQ(eepromViewText(bench.buffers, 0, EepromLayout::TwoByte), "\n");
    EXPECT_EQ(eepromViewText(bench.buffers, -3, EepromLayout::OneByte), "\n");
}

// An oversized count is clamped to the buffer: 128 lines of 16 are 2048 bytes in OneByte, and
// TwoByte shows half of that.
TEST(EepromView, NeverReadsBeyondTheBuffer) {
    BufferBench bench("18F_00", "PIC18F8722", 65536, 1024);
    EXPECT_EQ(lines(eepromViewText(bench.buffers, 100000, EepromLayout::OneByte)).size(), 128u);
    EXPECT_EQ(lines(eepromViewText(bench.buffers, 100000, EepromLayout::TwoByte)).size(), 64u);
}
