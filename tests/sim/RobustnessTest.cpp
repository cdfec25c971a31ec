// Whatever the PC sends, the board never wedges: after a pause it answers "*" and "?" again.
#include "PcSide.h"

#include <gtest/gtest.h>

#include <random>

namespace corvex::sim::test {
namespace {

TEST(RobustnessTest, RandomTrafficNeverLeavesTheBoardStuck) {
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::uniform_int_distribution<int> runLength(1, 40);
    // Letters the commands are made of are drawn more often, so that commands do start.
    const std::string letters = "?*mDnN@XrswbecpdR";
    std::uniform_int_distribution<std::size_t> anyLetter(0, letters.size() - 1);

    Board board(linkCommandsOnly());
    board.commands().add("T", [](Exchange& ex) {
        ex.readNumber(
            1, [](Exchange& ex, std::uint32_t n) { ex.reply(Bytes(n, 0x11), Ack::Every16); });
    });
    board.commands().add("W", [](Exchange& ex) {
        ex.readNumber(1, [](Exchange& ex, std::uint32_t n) {
            ex.stream({.items = n},
                      [](Exchange& ex, std::size_t i,
                         std::span<const std::uint8_t> w) -> std::optional<Bytes> {
                          ex.chip().program(static_cast<std::uint32_t>(i),
                                            static_cast<std::uint16_t>(bigEndian(w)));
                          return std::nullopt;
                      });
        });
    });
    PcSide pc(board);
    for (int round = 0; round < 300; ++round) {
        const int n = runLength(random);
        for (int i = 0; i < n; ++i) {
            if (random() % 2)
                pc.byte(static_cast<std::uint8_t>(anyByte(random)), Micros(random() % 2000));
            else
                pc.letters(std::string(1, letters[anyLetter(random)]), Micros(random() % 2000));
        }
        pc.drain();
        if (round % 10 == 0) {
            pc.pause(3s);
            pc.drain();
            pc.letters("***");
            pc.pause(100ms);
            pc.drain();
            pc.letters("?");
            ASSERT_EQ(text(pc.await(18, 1s)), "QX-BRD877A V6.76\r\n") << "round " << round;
        }
    }
}

} // namespace
} // namespace corvex::sim::test
