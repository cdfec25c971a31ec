#include "link/wire/WireSend.h"
#include "support/WireBench.h"

#include <gtest/gtest.h>

using namespace corvex;
using namespace std::chrono_literals;
using corvex::test::WireBench;

namespace {

class WireSend : public ::testing::Test {
protected:
    WireSend() { bench.link().MSCom.setPortOpen(true); }

    std::vector<sim::Micros> sendTimes() {
        std::vector<sim::Micros> times;
        for (const auto& e : bench.board().transcript().entries())
            if (e.direction == sim::Direction::ToBoard)
                times.push_back(e.time);
        return times;
    }

    WireBench bench;
};

} // namespace

TEST_F(WireSend, ExchangeOpensWithTheModeLetterAndLettersOneMillisecondApart) {
    link::openExchange(bench.wire(), link::kModeVpp, "rsc");
    EXPECT_EQ(bench.transcript(), "> \"nrsc\"\n");
    const auto times = sendTimes();
    ASSERT_EQ(times.size(), 4u);
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_EQ(times[i] - times[i - 1], 1ms);
    EXPECT_EQ(bench.clock().peek() - times.back(), 1ms);
    EXPECT_EQ(bench.link().Tx_Buffer.size(), 1u);
}

TEST_F(WireSend, ModeLetterFollowsThePowerUpOrder) {
    link::openExchange(bench.wire(), link::kModeVdd, "b");
    link::openExchange(bench.wire(), link::kModeVdd, "X",
                       {.discardBefore = true, .modeLetter = false});
    EXPECT_EQ(bench.sent(), "NbX");
}

TEST_F(WireSend, StaleInputIsDroppedBeforeAndOptionallyAfterTheModeLetter) {
    auto& port = bench.link().MSCom;
    bench.board().commands().add("~s", [](sim::Exchange& ex) { ex.send("stale"); });
    const auto stale = [&] {
        link::sendLetters(bench.wire(), "~s");
        bench.clock().sleep(5);
    };

    stale();
    link::openExchange(bench.wire(), link::kModeVpp, "");
    EXPECT_EQ(port.InBufferCount(), 0);

    stale();
    link::openExchange(bench.wire(), link::kModeVpp, "", {.discardBefore = false});
    EXPECT_EQ(port.InBufferCount(), 5);

    // A reply that comes in while the mode letter goes out, dropped only when asked.
    bench.board().timing().replyLatency = 1500us;
    for (const bool dropAfterMode : {false, true}) {
        stale();
        link::sendLetters(bench.wire(), "~s");
        link::openExchange(bench.wire(), link::kModeVpp, "", {.discardAfterMode = dropAfterMode});
        EXPECT_EQ(port.InBufferCount(), dropAfterMode ? 0 : 5);
    }
}

TEST_F(WireSend, CountsGoHighByteFirstOneBytePerOutput) {
    link::sendCount2(bench.wire(), 0x0102);
    link::sendCount3(bench.wire(), 0x00ABCDEF);
    link::sendCount3(bench.wire(), 0x12800001); // only bits 0 to 23 go out
    EXPECT_EQ(bench.transcript(), "> 01 02 AB CD EF 80 00 01\n");
    const auto times = sendTimes();
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_EQ(times[i] - times[i - 1], 1ms);
    EXPECT_EQ(bench.link().Tx_Buffer, std::vector<std::uint8_t>{0x01});
}

TEST_F(WireSend, BlockIsOneOutputWithThePauseOnlyWhenAsked) {
    const std::vector<std::uint8_t> word{0x3F, 0xFF};
    link::sendBlock(bench.wire(), word, 0);
    const auto afterFirst = bench.clock().peek();
    link::sendBlock(bench.wire(), word, 5);
    EXPECT_EQ(bench.clock().peek() - afterFirst, 5ms);
    const auto times = sendTimes();
    ASSERT_EQ(times.size(), 4u);
    EXPECT_EQ(times[0], times[1]);
    EXPECT_EQ(bench.link().Tx_Buffer, word);
}

TEST_F(WireSend, LastLetterCanHaveAPauseOfItsOwn) {
    link::sendLetters(bench.wire(), "Xbd", 5);
    const auto times = sendTimes();
    ASSERT_EQ(times.size(), 3u);
    EXPECT_EQ(times[1] - times[0], 1ms);
    EXPECT_EQ(times[2] - times[1], 1ms);
    EXPECT_EQ(bench.clock().peek() - times[2], 5ms);
}

TEST_F(WireSend, FailedOutputEndsTheSequenceAtOnceWithoutItsPause) {
    bench.link().MSCom.setPortOpen(false);
    const auto before = bench.clock().peek();
    EXPECT_EQ(link::openExchange(bench.wire(), link::kModeVpp, "rsc"),
              platform::PortError::NotOpen);
    EXPECT_EQ(link::sendCount3(bench.wire(), 0x200001), platform::PortError::NotOpen);
    EXPECT_EQ(link::sendBlock(bench.wire(), std::vector<std::uint8_t>{1, 2}, 1),
              platform::PortError::NotOpen);
    EXPECT_EQ(link::acknowledge(bench.wire()), platform::PortError::NotOpen);
    EXPECT_EQ(bench.clock().peek() - before, 1ms); // only the acknowledgement's own pause
    EXPECT_EQ(bench.transcript(), "");
}

TEST_F(WireSend, AcknowledgementIsAnAtSignAfterOneMillisecond) {
    const auto before = bench.clock().peek();
    link::acknowledge(bench.wire());
    ASSERT_EQ(sendTimes().size(), 1u);
    EXPECT_EQ(sendTimes()[0] - before, 1ms);
    EXPECT_EQ(bench.sent(), "@");
}

TEST_F(WireSend, AcknowledgementCanGoOutAtOnce) {
    const auto before = bench.clock().peek();
    link::acknowledge(bench.wire(), false);
    ASSERT_EQ(sendTimes().size(), 1u);
    EXPECT_EQ(sendTimes()[0], before);
    EXPECT_EQ(bench.sent(), "@");
}
