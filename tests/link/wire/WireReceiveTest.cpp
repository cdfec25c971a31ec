#include "link/wire/WireReceive.h"
#include "WireTestCommands.h"
#include "link/wire/WireSend.h"
#include "sim/Timing.h"
#include "support/WireBench.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>

using namespace corvex;
using namespace std::chrono_literals;
using corvex::test::pattern;
using corvex::test::WireBench;
using link::AckPolicy;
using link::Bound;
using link::WaitEnd;

namespace {

class WireReceive : public ::testing::Test {
protected:
    WireReceive() {
        test::installWireTestCommands(bench.board(), items);
        port().setPortOpen(true);
        port().setInputMode(platform::ComInputMode::Binary);
    }

    platform::SerialPort& port() { return bench.link().MSCom; }
    // Asks the board for n data bytes with the reply form of command.
    void ask(const char* command, std::uint16_t n) {
        link::openExchange(bench.wire(), link::kModeVpp, command);
        link::sendCount2(bench.wire(), n);
    }
    std::size_t acknowledgements() {
        const auto sent = bench.sent();
        return static_cast<std::size_t>(std::count(sent.begin(), sent.end(), '@'));
    }
    sim::Bytes expected(std::size_t n) {
        sim::Bytes reply = pattern(n);
        reply.push_back('@');
        return reply;
    }

    WireBench bench;
    std::vector<sim::Bytes> items;
};

} // namespace

TEST_F(WireReceive, PlainReplyIsReadWholeIntoRxBuffer) {
    ask("~a", 2);
    const auto reply = link::receive(bench.wire(), 3, link::kSingleReply);
    EXPECT_TRUE(reply.complete());
    EXPECT_EQ(reply.waiting, 3u);
    EXPECT_EQ(bench.link().Rx_Buffer, expected(2));
    EXPECT_TRUE(link::endsWithMark(bench.link().Rx_Buffer, 3));
    EXPECT_EQ(bench.transcript(), "> \"n~a\" 00 02\n< 01 08 \"@\"\n");
}

TEST_F(WireReceive, SixteenBytePortionsAreReleasedOncePerNewMultiple) {
    ask("~b", 256); // an EEPROM of 128 locations: 257 bytes
    const auto reply =
        link::receive(bench.wire(), 257, Bound::total(10s), AckPolicy::newMultiple(16));
    ASSERT_TRUE(reply.complete());
    EXPECT_EQ(bench.link().Rx_Buffer, expected(256));
    EXPECT_EQ(acknowledgements(), 16u); // at 16, 32, ... 256; none at 0
}

TEST_F(WireReceive, ProgressHookSeesTheCountGrow) {
    ask("~b", 64);
    std::vector<std::size_t> seen;
    link::receive(bench.wire(), 65, link::kData, AckPolicy::newMultiple(16),
                  [&](std::size_t waiting) { seen.push_back(waiting); });
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 64u);
}

TEST_F(WireReceive, EightBytePortionsOfThePic18Reads) {
    ask("~c", 64);
    const auto reply = link::receive(bench.wire(), 65, Bound::total(10s),
                                     AckPolicy::everyPollAtMultiple(8, false));
    ASSERT_TRUE(reply.complete());
    EXPECT_EQ(bench.link().Rx_Buffer, expected(64));
    EXPECT_GE(acknowledgements(), 8u);
}

TEST_F(WireReceive, Pic18FormCanAcknowledgeAtZeroToo) {
    bench.board().timing().replyLatency = 5ms;
    for (const bool zeroToo : {false, true}) {
        bench.clearTranscript();
        ask("~c", 8);
        EXPECT_TRUE(link::waitFor(bench.wire(), 9, Bound::total(1s),
                                  AckPolicy::everyPollAtMultiple(8, zeroToo))
                        .complete());
        // Polls before the first byte send "@" only with zeroToo; the board ignores them.
        std::size_t early = 0;
        for (const auto& e : bench.board().transcript().entries()) {
            if (e.direction == sim::Direction::ToPc)
                break;
            early += e.byte == '@';
        }
        EXPECT_EQ(early > 0, zeroToo);
        bench.clock().sleep(10);
    }
}

// One "@" before the first byte and one for each group of 8 as it comes, never two for the
// same count, however often the wait looks.
TEST_F(WireReceive, NewMultipleFromZeroAcknowledgesEachGroupOnce) {
    bench.board().timing().replyLatency = 5ms;
    ask("~c", 48);
    const auto reply =
        link::receive(bench.wire(), 49, Bound::total(10s), AckPolicy::newMultiple(8, true));
    ASSERT_TRUE(reply.complete());
    EXPECT_EQ(bench.link().Rx_Buffer, expected(48));
    EXPECT_EQ(acknowledgements(), 7u); // at 0, 8, 16, ... 48
    std::size_t early = 0;
    for (const auto& e : bench.board().transcript().entries()) {
        if (e.direction == sim::Direction::ToPc)
            break;
        early += e.byte == '@';
    }
    EXPECT_EQ(early, 1u);
}

TEST_F(WireReceive, ReplyHeldUntilTheAcknowledgementBeforeAnyData) {
    ask("~h", 16);
    const auto start = bench.clock().peek();
    const auto reply = link::receive(bench.wire(), 17, Bound::total(10s), AckPolicy::before());
    ASSERT_TRUE(reply.complete());
    EXPECT_EQ(bench.link().Rx_Buffer, expected(16));
    EXPECT_EQ(bench.transcript(),
              "> \"n~h\" 00 10 \"@\"\n< " + sim::renderBytes(expected(16)) + "\n");
    // The "@" goes out 1 ms into the wait, after the usual pause.
    EXPECT_EQ(bench.board().transcript().entries()[5].time - start, 1ms);
    EXPECT_EQ(acknowledgements(), 1u);
}

// On the board's 57600-baud line the bytes of a portion come one wire time apart: the wait
// rests while they are on the wire and then wakes once for the portion's last bytes (each
// acknowledged 16 bytes, then the end byte; a reply without acknowledgements rests at most
// 20 ms at a time, so its 22 ms take two), instead of once a byte, and still answers the last
// byte of each portion at once (its "@" 1 ms and one wire time after it).
TEST_F(WireReceive, EachPortionOnTheWireIsOneWait) {
    bench.board().timing().setWire(sim::kBoardBaud);
    for (const auto& [what, length, ack, waits] :
         {std::tuple{"portions", 129, AckPolicy::newMultiple(16), 9},
          std::tuple{"one run", 129, AckPolicy::none(), 2}}) {
        SCOPED_TRACE(what);
        bench.clearTranscript();
        ask(ack.step == 16 ? "~b" : "~a", static_cast<std::uint16_t>(length - 1));
        const int waitsBefore = bench.host().waitCount;
        ASSERT_TRUE(link::receive(bench.wire(), static_cast<std::size_t>(length), link::kData, ack)
                        .complete());
        EXPECT_EQ(bench.host().waitCount - waitsBefore, waits);

        const auto entries = bench.board().transcript().entries();
        std::size_t fromBoard = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].direction == sim::Direction::ToPc) {
                ++fromBoard;
                continue;
            }
            if (entries[i].byte != '@' || fromBoard == 0)
                continue;
            ASSERT_EQ(fromBoard % 16, 0u);
            EXPECT_EQ(entries[i].time - entries[i - 1].time,
                      1ms + std::chrono::ceil<sim::Micros>(sim::wireTime(sim::kBoardBaud)))
                << "after byte " << fromBoard;
        }
        EXPECT_EQ(fromBoard, static_cast<std::size_t>(length));
        bench.clock().sleep(10);
    }
}

TEST_F(WireReceive, ConfigurationReadIsAcknowledgedOnceAfterSixteenBytes) {
    ask("~b", 16);
    const auto reply = link::receive(bench.wire(), 17, Bound::total(10s), AckPolicy::onceAt(16));
    ASSERT_TRUE(reply.complete());
    EXPECT_EQ(acknowledgements(), 1u);
    EXPECT_TRUE(link::endsWithMark(bench.link().Rx_Buffer, 17));
}

TEST_F(WireReceive, WithoutTheAcknowledgementTheBoardHoldsItsPortion) {
    ask("~b", 32);
    const auto reply = link::receive(bench.wire(), 33, Bound::total(3s));
    EXPECT_EQ(reply.end, WaitEnd::TimedOut);
    EXPECT_EQ(reply.waiting, 16u);
    EXPECT_TRUE(bench.link().Rx_Buffer.empty()); // nothing read after a time-out
}

TEST_F(WireReceive, SilentBoardIsOneWaitThatEndsJustPastTheBound) {
    bench.board().inject(sim::Fault::silence("~a"));
    ask("~a", 2);
    const auto reply = link::receive(bench.wire(), 3, link::kSingleReply);
    EXPECT_EQ(reply.end, WaitEnd::TimedOut);
    EXPECT_EQ(bench.clock().peek() - bench.link().Time_Start, 3s + 1us);
    // Nothing wakes the program while the board is silent: one wait, window events inside it
    // and in the rest before it, while the wire could not have carried the reply yet.
    EXPECT_EQ(bench.host().waitCount, 1);
    EXPECT_EQ(bench.host().doEventsCount, 2);
}

TEST_F(WireReceive, ReplyUpToTheFirstLookPastTheBoundCountsAndLaterDoesNot) {
    // The count goes out 1 ms before the wait starts; the reply comes after the latency. The
    // wait looks again 1 us past the bound, at the count before the clock.
    for (const auto& [latency, end] :
         {std::pair{3001ms + 0us, WaitEnd::Complete}, std::pair{3001ms + 1us, WaitEnd::Complete},
          std::pair{3001ms + 2us, WaitEnd::TimedOut}}) {
        SCOPED_TRACE(latency.count());
        bench.board().timing().replyLatency = latency;
        ask("~a", 2);
        EXPECT_EQ(link::waitFor(bench.wire(), 3, link::kSingleReply).end, end);
        bench.clock().sleep(5000);
    }
}

TEST_F(WireReceive, IdleBoundAllowsASlowButSteadyReply) {
    bench.board().timing().byteTime = 4ms; // 1000 bytes take four seconds
    ask("~a", 999);
    EXPECT_EQ(link::receive(bench.wire(), 1000, Bound::total(3s)).end, WaitEnd::TimedOut);
    bench.clock().sleep(20'000);
    link::discardInput(bench.wire());
    ask("~a", 999);
    EXPECT_TRUE(link::receive(bench.wire(), 1000, link::Bound::idle(3s)).complete());
    EXPECT_EQ(bench.link().Rx_Buffer, expected(999));
}

// A bound since the last byte still ends a board that never stops: one that floods past an
// exact count, one that trickles a byte just inside the bound.
TEST_F(WireReceive, IdleBoundEndsAtItsCeilingWhenTheBoardNeverStops) {
    struct Case {
        const char* what;
        sim::Micros byteTime;
        std::uint16_t replyBytes;
        std::size_t awaited;
        bool exactly;
    };
    for (const Case& c :
         {Case{"flood", 174us, 65535, 16, true}, Case{"trickle", 9s + 0us, 60, 61, false}}) {
        SCOPED_TRACE(c.what);
        bench.board().timing().byteTime = c.byteTime;
        ask("~a", c.replyBytes);
        bench.clock().sleep(5); // the flood has run past its count already
        const auto reply = c.exactly ? link::waitForExactly(bench.wire(), c.awaited, link::kData)
                                     : link::waitFor(bench.wire(), c.awaited, link::kData);
        EXPECT_EQ(reply.end, WaitEnd::TimedOut);
        EXPECT_EQ(bench.clock().peek() - bench.link().Time_Start,
                  link::kData.ceiling(c.awaited) + 1us);
        EXPECT_GT(reply.waiting, 0u); // the board was still sending
        bench.board().timing().byteTime = 0us;
        bench.clock().sleep(1'000'000);
        link::discardInput(bench.wire());
    }
}

// The wait that sleeps until its whole count has come still looks at the bytes that came
// before the board stopped, so that the bound runs from about the last of them.
TEST_F(WireReceive, IdleBoundEndsWhenTheBoardStops) {
    bench.board().timing().setWire(sim::kBoardBaud);
    bench.board().inject(sim::Fault::truncate("~a", 5));
    ask("~a", 20);
    const auto reply = link::receive(bench.wire(), 21, link::kData);
    EXPECT_EQ(reply.end, WaitEnd::TimedOut);
    EXPECT_EQ(reply.waiting, 5u);
    const auto entries = bench.board().transcript().entries();
    ASSERT_FALSE(entries.empty());
    const auto sinceLastByte = bench.clock().peek() - entries.back().time;
    EXPECT_GT(sinceLastByte, link::kData.limit);
    EXPECT_LT(sinceLastByte, link::kData.limit + 2 * link::kLongestRest);
}

TEST_F(WireReceive, MissingOrWrongEndMarkIsSeenAtItsPlace) {
    bench.board().inject(sim::Fault::noEndMark("~a"));
    ask("~a", 2);
    EXPECT_EQ(link::receive(bench.wire(), 3, Bound::total(1s)).end, WaitEnd::TimedOut);

    bench.board().inject(sim::Fault::wrongEndMark("~a", {'#'}));
    ask("~a", 2);
    ASSERT_TRUE(link::receive(bench.wire(), 3, Bound::total(1s)).complete());
    EXPECT_FALSE(link::endsWithMark(bench.link().Rx_Buffer, 3));

    bench.board().inject(sim::Fault::garbage("~a", {0xFF}));
    ask("~a", 2);
    ASSERT_TRUE(link::receive(bench.wire(), 3, Bound::total(1s)).complete());
    EXPECT_FALSE(link::endsWithMark(bench.link().Rx_Buffer, 3));
}

TEST_F(WireReceive, VanishedBoardEndsTheWaitAtOnce) {
    bench.board().inject(sim::Fault::disconnectAfter(1));
    ask("~a", 2);
    const auto start = bench.clock().peek();
    const auto reply = link::receive(bench.wire(), 3, link::kSingleReply);
    EXPECT_EQ(reply.end, WaitEnd::PortLost);
    EXPECT_LT(bench.clock().peek() - start, 10ms);
}

TEST_F(WireReceive, ClosedPortIsNoWait) {
    port().setPortOpen(false);
    EXPECT_EQ(link::waitFor(bench.wire(), 1, link::kData).end, WaitEnd::PortLost);
}

TEST_F(WireReceive, ChunksOfExactlySixteenAreTakenAndReleasedAtOnce) {
    ask("~b", 32);
    for (int chunk = 0; chunk < 2; ++chunk) {
        const auto reply = link::waitForExactly(bench.wire(), 16, Bound::total(3s));
        ASSERT_TRUE(reply.complete());
        const auto taken = bench.clock().peek();
        EXPECT_EQ(link::readInput(bench.wire()).size(), 16u);
        link::acknowledge(bench.wire(), false);
        // The "@" goes out the moment its chunk is there, without the usual 1 ms.
        EXPECT_EQ(bench.board().transcript().entries().back().time - taken,
                  bench.board().timing().replyLatency); // the board's answer to it
    }
    EXPECT_TRUE(link::waitFor(bench.wire(), 1, link::kSingleReply).complete());
    EXPECT_EQ(link::readInput(bench.wire()), sim::Bytes{'@'});
    const sim::Bytes data = pattern(32);
    EXPECT_EQ(bench.transcript(),
              "> \"n~b\" 00 \" \"\n< " + sim::renderBytes(std::span(data).first(16)) +
                  "\n> \"@\"\n< " + sim::renderBytes(std::span(data).subspan(16)) +
                  "\n> \"@\"\n< \"@\"\n");
}

// Each chunk is one read: the first one's look at what came in the pause after the command,
// each later one's wait right after its "@", which nothing can have answered yet.
TEST_F(WireReceive, ChunkRuleTakesWholeChunksUntilTheCountIsCovered) {
    ask("~b", 32);
    std::vector<std::size_t> progress;
    const int readsBefore = bench.line().reads;
    const auto chunks = link::receiveChunks(bench.wire(), 30, 16, Bound::total(3s),
                                            [&](std::size_t taken) { progress.push_back(taken); });
    EXPECT_EQ(chunks.end, WaitEnd::Complete);
    EXPECT_EQ(chunks.bytes, pattern(32)); // 30 bytes are covered by two whole chunks
    EXPECT_EQ(progress, (std::vector<std::size_t>{16, 32}));
    EXPECT_EQ(bench.line().reads - readsBefore, 2);
    const sim::Bytes data = pattern(32);
    EXPECT_EQ(bench.transcript(),
              "> \"n~b\" 00 \" \"\n< " + sim::renderBytes(std::span(data).first(16)) +
                  "\n> \"@\"\n< " + sim::renderBytes(std::span(data).subspan(16)) +
                  "\n> \"@\"\n< \"@\"\n");
}

TEST_F(WireReceive, ChunkRuleKeepsTheChunksTakenBeforeATimeOut) {
    bench.board().inject(sim::Fault::truncate("~b", 16));
    ask("~b", 48);
    const auto chunks = link::receiveChunks(bench.wire(), 48, 16, Bound::total(3s));
    EXPECT_EQ(chunks.end, WaitEnd::TimedOut);
    const sim::Bytes data = pattern(16);
    EXPECT_EQ(chunks.bytes, data);
    EXPECT_EQ(bench.clock().peek() - bench.link().Time_Start, 3s + 1us); // per chunk
}

// Keeping the rest: a chunk is taken once sixteen bytes are there, also when more came; the
// byte beyond it is not lost and no wait runs out.
TEST_F(WireReceive, ChunksKeepingTheRestTakeWhatCameBeyondAChunk) {
    ask("~a", 16); // sixteen bytes and the end mark at once: 17 waiting
    const auto start = bench.clock().peek();
    const auto chunks = link::receiveChunks(bench.wire(), 16, 16, Bound::total(3s), {}, true);
    EXPECT_EQ(chunks.end, WaitEnd::Complete);
    EXPECT_EQ(chunks.bytes, pattern(16));
    EXPECT_EQ(chunks.rest, sim::Bytes{'@'});
    EXPECT_LT(bench.clock().peek() - start, 100ms);
    EXPECT_EQ(acknowledgements(), 1u);
}

// The bound runs for each chunk from the one before: a board that stops after two chunks is
// given up 3 s after the second.
TEST_F(WireReceive, ChunksKeepingTheRestGiveUpAChunkAfterItsBound) {
    bench.board().inject(sim::Fault::truncate("~b", 32));
    ask("~b", 48);
    const auto chunks = link::receiveChunks(bench.wire(), 48, 16, Bound::total(3s), {}, true);
    EXPECT_EQ(chunks.end, WaitEnd::TimedOut);
    EXPECT_EQ(chunks.bytes, pattern(32));
    EXPECT_EQ(bench.clock().peek() - bench.link().Time_Start, 3s + 1us);
}

TEST_F(WireReceive, ChunkThatRunsPastItsSizeIsNeverTaken) {
    ask("~a", 16); // sixteen bytes and the end mark at once: 17 waiting
    const auto reply = link::waitForExactly(bench.wire(), 16, Bound::total(3s));
    EXPECT_EQ(reply.end, WaitEnd::TimedOut);
    EXPECT_EQ(reply.waiting, 17u);
    EXPECT_EQ(bench.clock().peek() - bench.link().Time_Start, 3s + 1us);
    EXPECT_TRUE(bench.link().Rx_Buffer.empty());
    EXPECT_EQ(acknowledgements(), 0u);
}

TEST_F(WireReceive, ExactWaitEndsWhenTheBoardVanishes) {
    bench.board().inject(sim::Fault::disconnectAfter(1));
    ask("~b", 32);
    EXPECT_EQ(link::waitForExactly(bench.wire(), 16, Bound::total(3s)).end, WaitEnd::PortLost);
}
