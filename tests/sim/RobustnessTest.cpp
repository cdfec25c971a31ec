// Whatever the PC sends, the board never wedges: once it has sent what it was asked for and
// a pause has passed, it answers "*" and "?" again.
#include "PcSide.h"

#include <gtest/gtest.h>

#include <random>

namespace corvex::sim::test {
namespace {

// Random runs of bytes, letters and whole commands; every tenth round the program's board check.
void sendRandomTraffic(Board& board) {
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::uniform_int_distribution<int> runLength(1, 40);
    // Letters and letter sequences of the commands are drawn often, so that commands do start.
    const std::vector<std::string> letters = {
        "?",   "*",   "m",   "D",    "n",    "N",    "@",  "X",  "r",  "s",
        "w",   "b",   "e",   "c",    "p",    "d",    "R",  "W",  "U",  "mD",
        "rsp", "rsc", "rsd", "Xrsp", "Xrsc", "Xrsd", "br", "bW", "bw", "T"};
    std::uniform_int_distribution<std::size_t> anyLetter(0, letters.size() - 1);
    PcSide pc(board);
    for (int round = 0; round < 300; ++round) {
        const int n = runLength(random);
        for (int i = 0; i < n; ++i) {
            if (random() % 2)
                pc.byte(static_cast<std::uint8_t>(anyByte(random)), Micros(random() % 2000));
            else
                pc.letters(letters[anyLetter(random)], Micros(random() % 2000));
        }
        pc.drain();
        if (round % 10 == 0) {
            // A long reply that stray bytes asked for goes out whole, as on a real board: the
            // check comes once the board has done what it was doing.
            for (int second = 0; second < 600 && !board.idle(); ++second) {
                pc.pause(1s);
                pc.drain();
            }
            pc.pause(3s);
            pc.drain();
            pc.letters("***");
            pc.pause(100ms);
            pc.drain();
            pc.letters("?");
            const std::string identity = text(pc.await(18, 1s));
            ASSERT_TRUE(identity == "QX-BRD877A V6.76\r\n" || identity == "\r\n")
                << "round " << round << ": " << identity; // "\r\n": a firmware update began
        }
    }
}

TEST(RobustnessTest, RandomTrafficNeverLeavesTheBoardStuck) {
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
    sendRandomTraffic(board);
}

TEST(RobustnessTest, RandomTrafficToEveryCoresCommandsOnTheWire) {
    for (const char* chip : {"PIC10F200", "PIC16F877A", "PIC18F4550"}) {
        SCOPED_TRACE(chip);
        BoardConfig config;
        config.chip = *findChipModel(chip);
        config.timing.setWire(kBoardBaud);
        Board board(config);
        sendRandomTraffic(board);
    }
}

} // namespace
} // namespace corvex::sim::test
