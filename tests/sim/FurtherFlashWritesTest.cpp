// The writes of the PIC16F716 and the PIC16F7x7 on the emulated board: the PIC16F716's
// program stream "w" "G" "j" and configuration block "w" "G" "<" on requests, and the
// PIC16F737's configuration words "w" "e" "k" 30 ms apart without requests.
#include "PcSide.h"

#include <gtest/gtest.h>

namespace corvex::sim::test {
namespace {

// Sends each word on its request, then takes the closing byte.
Bytes streamWords(PcSide& pc, const std::vector<std::uint16_t>& words) {
    Bytes seen;
    for (const std::uint16_t w : words) {
        const Bytes request = pc.await(1, 1s);
        seen.insert(seen.end(), request.begin(), request.end());
        pc.write({static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(w)});
    }
    const Bytes end = pc.await(1, 1s);
    seen.insert(seen.end(), end.begin(), end.end());
    return seen;
}

TEST(FurtherFlashWrites, Pic16f716ProgramAndConfigurationOnRequests) {
    Board board{holding("PIC16F716")};
    PcSide pc{board};
    pc.letters("nwGj");
    pc.byte(0x00);
    pc.byte(0x02);
    EXPECT_EQ(streamWords(pc, {0x2801, 0x0123}), bytesOf("RR@"));
    EXPECT_EQ(board.chip().read(0), 0x2801);
    EXPECT_EQ(board.chip().read(1), 0x0123);
    // ID words and the configuration word; words 4 to 6 pass over.
    pc.letters("nwG<");
    pc.byte(0x00);
    pc.byte(0x08);
    EXPECT_EQ(streamWords(pc, {0x0001, 0x0002, 0x0003, 0x0004, 0xBFFF, 0xBFFF, 0x8000, 0x3FB1}),
              bytesOf("RRRRRRRR@"));
    EXPECT_EQ(board.chip().read(0x2003), 0x0004);
    EXPECT_EQ(board.chip().read(0x2007), 0x3FB1);
}

TEST(FurtherFlashWrites, Pic16f737TimedConfigurationWords) {
    Board board{holding("PIC16F737")};
    PcSide pc{board};
    pc.letters("nwek");
    pc.byte(0x00);
    pc.byte(0x09);
    const std::vector<std::uint16_t> words{0x0001, 0x0002, 0x0003, 0x0004, 0x3FFF,
                                           0x3FFF, 0x3FFF, 0x3F3C, 0x3FBC};
    for (const std::uint16_t w : words) {
        pc.pause(30ms);
        pc.write({static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(w)});
    }
    EXPECT_EQ(pc.await(1, 1s), bytesOf("@"));
    EXPECT_EQ(board.chip().read(0x2000), 0x0001);
    EXPECT_EQ(board.chip().read(0x2007), 0x3F3C);
    EXPECT_EQ(board.chip().read(0x2008), 0x3FBC);
}

} // namespace
} // namespace corvex::sim::test
