// The wire model: 57600 bit/s, ten bits a byte, in both directions, so that a transfer takes
// what it takes on a real board's line.
#include "PcSide.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvex::sim::test {
namespace {

constexpr double kByteMicros = 10.0 * 1e6 / 57600.0; // 173.6

class WireTimeTest : public ::testing::Test {
protected:
    WireTimeTest() {
        BoardConfig config;
        config.chip = *findChipModel("PIC16F84A");
        config.timing.setWire(kBoardBaud);
        board = std::make_unique<Board>(config);
        pc = std::make_unique<PcSide>(*board);
    }

    std::vector<TranscriptEntry> entries(Direction direction) const {
        std::vector<TranscriptEntry> out;
        for (const TranscriptEntry& e : board->transcript().entries())
            if (e.direction == direction)
                out.push_back(e);
        return out;
    }

    std::unique_ptr<Board> board;
    std::unique_ptr<PcSide> pc;
};

TEST_F(WireTimeTest, APortionOfSixteenBytesTakesSixteenByteTimes) {
    pc->letters("nrsp");
    pc->byte(0x00);
    pc->byte(0x10); // 16 words: two portions of 16 bytes
    ASSERT_EQ(pc->await(16, 1s).size(), 16u);
    board->transcript().clear();
    const Micros sent = pc->now();
    pc->letters("@", 0us);
    ASSERT_EQ(pc->await(16, 1s).size(), 16u);

    const Micros acknowledged = entries(Direction::ToBoard).front().time;
    const std::vector<TranscriptEntry> portion = entries(Direction::ToPc);
    ASSERT_EQ(portion.size(), 16u);
    const double took = static_cast<double>(
        (portion[15].time - acknowledged - board->timing().replyLatency).count());
    EXPECT_NEAR(took, 16 * kByteMicros, 0.02 * 16 * kByteMicros);
    EXPECT_NEAR(static_cast<double>((acknowledged - sent).count()), kByteMicros, 1.0)
        << "the acknowledgement itself is on the line for one byte time";
}

TEST_F(WireTimeTest, SixteenBytesOfOneWriteReachTheBoardOneAfterAnother) {
    board->commands().add("T", [](Exchange& ex) { ex.read(16, [](Exchange&, auto) {}); });
    pc->letters("T");
    board->transcript().clear();
    const Micros written = pc->now();
    pc->write(Bytes(16, 0x55));
    const std::vector<TranscriptEntry> in = entries(Direction::ToBoard);
    ASSERT_EQ(in.size(), 16u);
    const double took = static_cast<double>((in.back().time - written).count());
    EXPECT_NEAR(took, 16 * kByteMicros, 0.02 * 16 * kByteMicros);
    EXPECT_TRUE(board->idle()) << "the sixteen bytes were one parameter block";
}

TEST_F(WireTimeTest, AStreamItemOfOneWriteStaysOneItemOnTheLine) {
    board->commands().add("W", [](Exchange& ex) {
        ex.stream({.items = 2, .itemSize = 8},
                  [](Exchange& ex, std::size_t i,
                     std::span<const std::uint8_t> block) -> std::optional<Bytes> {
                      ex.chip().program(static_cast<std::uint32_t>(i), block[7]);
                      return std::nullopt;
                  });
    });
    pc->letters("W", 0us);
    for (std::uint8_t last : {0x11, 0x22}) {
        ASSERT_EQ(pc->await(1, 1s), Bytes{'R'});
        Bytes block(8, 0x3F);
        block.back() = last;
        pc->write(block);
    }
    EXPECT_EQ(pc->await(1, 1s), Bytes{kEndMark});
    EXPECT_EQ(board->chip().read(0), 0x11);
    EXPECT_EQ(board->chip().read(1), 0x22);
}

} // namespace
} // namespace corvex::sim::test
