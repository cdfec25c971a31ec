// A timed stream of the exchange language against a PIC16F737 in the emulated socket: nine
// configuration words 30 ms apart on the virtual clock, no request awaited and nothing read
// before the closing reply, which alone decides the result.
#include "link/wire/ExchangeRun.h"
#include "sim/ChipCatalog.h"
#include "support/WireBench.h"

#include <gtest/gtest.h>

using namespace corvex;
using namespace std::chrono_literals;

namespace {

constexpr link::Exchange kTimedWords{
    .letters = "wek",
    .fields = {link::Field::fixed(0x00), link::Field::arg(0)},
    .reply = link::ReplyForm::Stream,
    .length = link::Count::of(0),
    .bound = link::Bound::total(10s),
    .unitSize = 2,
    .requests = link::RequestRule::Timed,
    .unitLeadPauseMs = 30,
    .endBound = link::Bound::total(10s),
};

sim::BoardConfig withPic16f737() {
    sim::BoardConfig config;
    config.chip = *sim::findChipModel("PIC16F737");
    return config;
}

// ID words 0x0001 to 0x0004, words 4 to 6 as they come, configuration words 0x3F3C, 0x3FBC.
std::vector<std::uint8_t> nineWords() {
    return {0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x3F,
            0xFF, 0x3F, 0xFF, 0x3F, 0xFF, 0x3F, 0x3C, 0x3F, 0xBC};
}

class TimedStream : public ::testing::Test {
protected:
    TimedStream() : bench(withPic16f737()) { bench.link().MSCom.setPortOpen(true); }

    link::Outcome run(std::span<const std::uint8_t> units) {
        return link::run(
            bench.wire(), kTimedWords,
            {.args = {9}, .mode = link::kModeVpp, .units = units, .progress = [this](std::size_t) {
                 sentAt.push_back(bench.clock().peek());
             }});
    }

    test::WireBench bench;
    std::vector<platform::Micros> sentAt;
};

} // namespace

TEST_F(TimedStream, NineWordsThirtyMillisecondsApart) {
    const std::vector<std::uint8_t> units = nineWords();
    const link::Outcome outcome = run(units);
    EXPECT_EQ(outcome.result, "OK");
    ASSERT_EQ(sentAt.size(), 9u);
    for (std::size_t k = 1; k < sentAt.size(); ++k)
        EXPECT_EQ(sentAt[k] - sentAt[k - 1], platform::Micros(30ms)) << k;
    // The words follow the count with nothing from the board between them.
    EXPECT_EQ(bench.transcript(),
              "> \"nwek\" 00 09 00 01 00 02 00 03 00 04 \"?\" FF \"?\" FF \"?\" FF "
              "\"?<?\" BC\n< \"@\"\n");
    sim::Chip& chip = bench.board().chip();
    EXPECT_EQ(chip.read(0x2000), 0x0001);
    EXPECT_EQ(chip.read(0x2003), 0x0004);
    EXPECT_EQ(chip.read(0x2007), 0x3F3C);
    EXPECT_EQ(chip.read(0x2008), 0x3FBC);
}

// What the board sends during the stream is not read until the closing reply: the words all go
// out, and the first byte then waiting decides.
TEST_F(TimedStream, OnlyTheClosingReplyDecides) {
    bench.board().inject(sim::Fault::garbage("wek", {'R'}));
    const std::vector<std::uint8_t> units = nineWords();
    const link::Outcome outcome = run(units);
    EXPECT_EQ(sentAt.size(), 9u);
    EXPECT_EQ(outcome.why, link::Why::NoEndMark);
    EXPECT_EQ(outcome.bytes.front(), 'R');
    EXPECT_EQ(bench.board().chip().read(0x2008), 0x3FBC);
}
