// Request-paced write streams: one request per item, the PC answers each, "@" at the end.
#include "PcSide.h"

#include <gtest/gtest.h>

namespace corvex::sim::test {
namespace {

class StreamsTest : public ::testing::Test {
protected:
    // "W" c: a stream of c words into program memory from address 0; a word that does not
    // program is reported with "*" and the word the chip holds.
    void SetUp() override {
        board.commands().add("W", [this](Exchange& ex) {
            ex.read(1, [this](Exchange& ex, std::span<const std::uint8_t> count) {
                ex.stream(
                    {.items = count[0], .itemSize = 2, .request = {'R'}, .itemTime = itemTime},
                    [](Exchange& ex, std::size_t i,
                       std::span<const std::uint8_t> word) -> std::optional<Bytes> {
                        const auto value = static_cast<std::uint16_t>(bigEndian(word));
                        const auto address = static_cast<std::uint32_t>(i);
                        if (ex.chip().program(address, value))
                            return std::nullopt;
                        const std::uint16_t held = ex.chip().read(address);
                        return Bytes{'*', static_cast<std::uint8_t>(held >> 8),
                                     static_cast<std::uint8_t>(held)};
                    });
            });
        });
    }

    // Answers each request with the next word; returns everything the board sent.
    Bytes run(const std::vector<std::uint16_t>& words) {
        pc.letters("W");
        pc.byte(static_cast<std::uint8_t>(words.size()));
        Bytes seen;
        for (std::uint16_t w : words) {
            const Bytes request = pc.await(1, 1s);
            seen.insert(seen.end(), request.begin(), request.end());
            if (request != Bytes{'R'})
                return seen;
            pc.write({static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(w)});
        }
        const Bytes end = pc.await(1, 1s);
        seen.insert(seen.end(), end.begin(), end.end());
        return seen;
    }

    Micros itemTime{0};
    Board board{linkCommandsOnly()};
    PcSide pc{board};
};

TEST_F(StreamsTest, EachWordGoesOutOnRequestAndTheStreamEndsWithTheEndMark) {
    EXPECT_EQ(run({0x2801, 0x3FFF, 0x0000}), bytesOf("RRR@"));
    EXPECT_EQ(render(board.transcript()), "> \"W\" 03\n"
                                          "< \"R\"\n"
                                          "> \"(\" 01\n"
                                          "< \"R\"\n"
                                          "> \"?\" FF\n"
                                          "< \"R\"\n"
                                          "> 00 00\n"
                                          "< \"@\"\n");
    EXPECT_EQ(board.chip().read(0), 0x2801);
    EXPECT_EQ(board.chip().read(1), 0x3FFF);
    EXPECT_EQ(board.chip().read(2), 0x0000);
    EXPECT_TRUE(board.idle());
}

TEST_F(StreamsTest, NoRequestComesBeforeThePcHasAnsweredTheLastOne) {
    pc.letters("W");
    pc.byte(2);
    EXPECT_EQ(pc.await(1, 1s), Bytes{'R'});
    EXPECT_TRUE(pc.await(1, 1s).empty());
    pc.write({0x12});
    EXPECT_TRUE(pc.await(1, 400us).empty());
    pc.write({0x34});
    EXPECT_EQ(pc.await(1, 1s), Bytes{'R'});
    EXPECT_EQ(board.chip().read(0), 0x1234);
}

TEST_F(StreamsTest, ItemWhoseBytesDoNotComeTogetherIsNoItem) {
    // A PC that gave up on the stream and checks the board: its first "*" lands where the
    // board waits for a word, the next one a millisecond later. Nothing reaches the chip, and
    // the board is ready for the check.
    pc.letters("W");
    pc.byte(2);
    EXPECT_EQ(pc.await(1, 1s), Bytes{'R'});
    pc.letters("***");
    pc.pause(100ms);
    EXPECT_TRUE(pc.drain().empty());
    pc.letters("?");
    EXPECT_EQ(text(pc.await(18, 1s)), "QX-BRD877A V6.76\r\n");
    EXPECT_EQ(board.chip().read(0), 0x3FFF);
    EXPECT_EQ(board.chip().read(1), 0x3FFF);
}

TEST_F(StreamsTest, EmptyStreamIsTheEndMarkAlone) {
    EXPECT_EQ(run({}), bytesOf("@"));
}

TEST_F(StreamsTest, ProgrammingTimePacesTheRequests) {
    itemTime = 5ms;
    pc.letters("W");
    pc.byte(2);
    pc.await(1, 1s);
    const Micros answered = pc.now();
    pc.write({0x00, 0x01});
    pc.await(1, 1s);
    EXPECT_EQ(pc.now() - answered, 5ms + board.timing().replyLatency);
}

TEST_F(StreamsTest, WordThatCannotProgramIsReportedAndEndsTheStream) {
    board.chip().program(1, 0x0F0F);
    EXPECT_EQ(run({0x1111, 0x3030, 0x2222}), (Bytes{'R', 'R', '*', 0x00, 0x00}));
    EXPECT_TRUE(board.idle());
    EXPECT_EQ(board.chip().read(2), 0x3FFF);
}

TEST_F(StreamsTest, AbortMarkTakesThePlaceOfARequest) {
    board.inject(Fault::abortAt("W", 1, {'@', 'A'}));
    EXPECT_EQ(run({1, 2, 3}), (Bytes{'R', '@', 'A'}));
    EXPECT_TRUE(board.idle());
    EXPECT_EQ(run({1, 2}), bytesOf("RR@")) << "the fault strikes once";
}

TEST_F(StreamsTest, FailureMarkAnswersAnItem) {
    board.inject(Fault::failureAt("W", 2, {'*', 0x12, 0x34}));
    EXPECT_EQ(run({1, 2, 3, 4}), (Bytes{'R', 'R', 'R', '*', 0x12, 0x34}));
    EXPECT_EQ(board.chip().read(2), 3) << "the item reached the chip before the report";
}

// A PC slowed down by a loaded machine takes seconds between two words: the board waits for
// it, far beyond the bound it gives the letters of a command.
TEST_F(StreamsTest, ASlowPcStillFeedsItsStream) {
    pc.letters("W");
    pc.byte(3);
    for (const std::uint16_t word : {0x2801, 0x0155, 0x3000}) {
        ASSERT_EQ(pc.await(1, 1s), Bytes{'R'});
        pc.pause(board.timing().idleBound * 5);
        pc.write({static_cast<std::uint8_t>(word >> 8), static_cast<std::uint8_t>(word)});
    }
    EXPECT_EQ(pc.await(1, 1s), bytesOf("@"));
    EXPECT_EQ(board.chip().read(0), 0x2801);
    EXPECT_EQ(board.chip().read(1), 0x0155);
    EXPECT_EQ(board.chip().read(2), 0x3000);
    EXPECT_TRUE(board.idle());
}

// A PC that stops answering in the middle of a stream and comes back with its board check:
// the board answers the check at once, whether the PC comes back soon or after the board has
// stopped waiting for it, and nothing of the check reaches the chip.
TEST_F(StreamsTest, APcThatStopsAnsweringFindsTheBoardAtItsCheck) {
    for (const Micros away : {board.timing().idleBound * 5, board.timing().streamBound * 2}) {
        pc.letters("W");
        pc.byte(2);
        ASSERT_EQ(pc.await(1, 1s), Bytes{'R'});
        pc.pause(away);
        pc.letters("***");
        pc.pause(100ms);
        EXPECT_TRUE(pc.drain().empty()) << away.count();
        pc.letters("?");
        EXPECT_EQ(text(pc.await(18, 1s)), "QX-BRD877A V6.76\r\n") << away.count();
        EXPECT_EQ(board.chip().read(0), 0x3FFF) << away.count();
    }
}

} // namespace
} // namespace corvex::sim::test
