#include "link/wire/WireStream.h"
#include "WireTestCommands.h"
#include "link/wire/WireSend.h"
#include "support/WireBench.h"

#include <gtest/gtest.h>

using namespace corvex;
using namespace std::chrono_literals;
using corvex::test::WireBench;
using Outcome = link::StreamResult::Outcome;

namespace {

// The request rules of two real streams: program memory aborts on "@" with more bytes, the
// EEPROM reports a failed write as "*" and the bytes it read back.
link::RequestKind programRule(std::size_t, const std::vector<std::uint8_t>& got) {
    return got.size() != 1 && got[0] == '@' ? link::RequestKind::Abort : link::RequestKind::Next;
}
link::RequestKind eepromRule(std::size_t, const std::vector<std::uint8_t>& got) {
    return got.size() != 1 && got[0] == '*' ? link::RequestKind::Failure : link::RequestKind::Next;
}

class WireStream : public ::testing::Test {
protected:
    WireStream() {
        test::installWireTestCommands(bench.board(), items);
        bench.link().MSCom.setPortOpen(true);
    }

    link::StreamResult run(std::uint16_t units, link::StreamPlan plan = {}) {
        link::openExchange(bench.wire(), "VPP", "~w");
        link::sendCount2(bench.wire(), units);
        plan.units = units;
        plan.unit = [](std::size_t k) {
            return std::vector<std::uint8_t>{static_cast<std::uint8_t>(0x30 + k), 0xA5};
        };
        return link::stream(bench.wire(), plan);
    }

    WireBench bench;
    std::vector<sim::Bytes> items;
};

} // namespace

TEST_F(WireStream, EachUnitGoesOutAfterItsRequest) {
    std::vector<std::size_t> announced;
    link::StreamPlan plan;
    plan.classify = programRule;
    plan.beforeSend = [&](std::size_t k) { announced.push_back(k); };
    const auto result = run(3, plan);

    EXPECT_EQ(result.outcome, Outcome::Ok);
    EXPECT_EQ(result.unit, 3u);
    EXPECT_EQ(items, (std::vector<sim::Bytes>{{0x30, 0xA5}, {0x31, 0xA5}, {0x32, 0xA5}}));
    EXPECT_EQ(announced, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(bench.transcript(), "> \"n~w\" 00 03\n"
                                  "< \"R\"\n> \"0\" A5\n"
                                  "< \"R\"\n> \"1\" A5\n"
                                  "< \"R\"\n> \"2\" A5\n"
                                  "< \"@\"\n");
}

TEST_F(WireStream, EmptyStreamOnlyWaitsForTheEndMark) {
    EXPECT_EQ(run(0).outcome, Outcome::Ok);
    EXPECT_TRUE(items.empty());
}

TEST_F(WireStream, AbortMarkStopsTheStream) {
    bench.board().inject(sim::Fault::abortAt("~w", 2, {'@', 'E'}));
    link::StreamPlan plan;
    plan.classify = programRule;
    const auto result = run(4, plan);
    EXPECT_EQ(result.outcome, Outcome::Aborted);
    EXPECT_EQ(result.unit, 2u);
    EXPECT_EQ(result.received, (std::vector<std::uint8_t>{'@', 'E'}));
    EXPECT_EQ(items.size(), 2u);
}

TEST_F(WireStream, LoneAtSignIsARequestNotAnAbort) {
    bench.board().inject(sim::Fault::abortAt("~w", 1, {'@'}));
    link::StreamPlan plan;
    plan.classify = programRule;
    plan.requestBound = link::Bound::total(1s);
    // The board sent a lone "@" in place of the request and waits no more: the unit goes out,
    // then the stream ends without its closing byte.
    const auto result = run(3, plan);
    EXPECT_EQ(result.outcome, Outcome::RequestTimedOut);
    EXPECT_EQ(result.unit, 2u);
}

TEST_F(WireStream, FailureReportStopsTheStream) {
    bench.board().inject(sim::Fault::failureAt("~w", 1, {'*', 0x12, 0x34}));
    link::StreamPlan plan;
    plan.classify = eepromRule;
    const auto result = run(4, plan);
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_EQ(result.unit, 2u);
    EXPECT_EQ(result.received, (std::vector<std::uint8_t>{'*', 0x12, 0x34}));
}

TEST_F(WireStream, SilentBoardTimesOutWaitingForTheFirstRequest) {
    bench.board().inject(sim::Fault::silence("~w"));
    const auto result = run(2);
    EXPECT_EQ(result.outcome, Outcome::RequestTimedOut);
    EXPECT_EQ(result.unit, 0u);
    EXPECT_EQ(bench.clock().peek() - bench.link().Time_Start, 10001ms);
}

TEST_F(WireStream, StopsHalfWayTimesOutAtThatUnit) {
    bench.board().inject(sim::Fault::truncate("~w", 2)); // two requests, then nothing
    const auto result = run(4);
    EXPECT_EQ(result.outcome, Outcome::RequestTimedOut);
    EXPECT_EQ(result.unit, 2u);
}

TEST_F(WireStream, MissingClosingByteIsAnEndTimeOut) {
    bench.board().inject(sim::Fault::noEndMark("~w"));
    link::StreamPlan plan;
    plan.endBound = link::Bound::total(2s);
    const auto result = run(2, plan);
    EXPECT_EQ(result.outcome, Outcome::EndTimedOut);
    EXPECT_EQ(result.unit, 2u);
    EXPECT_EQ(bench.clock().peek() - bench.link().Time_Start, 2001ms);
}

TEST_F(WireStream, WrongClosingByteIsNoEndMark) {
    bench.board().inject(sim::Fault::wrongEndMark("~w", {'#'}));
    const auto result = run(2);
    EXPECT_EQ(result.outcome, Outcome::NoEndMark);
    EXPECT_EQ(result.received, (std::vector<std::uint8_t>{'#'}));
    EXPECT_EQ(bench.link().Rx_Buffer, result.received);
}

TEST_F(WireStream, GarbageBeforeTheFirstRequestIsForTheRuleToJudge) {
    bench.board().inject(sim::Fault::garbage("~w", {'@', 0x00}));
    link::StreamPlan plan;
    plan.classify = programRule;
    const auto result = run(2, plan);
    EXPECT_EQ(result.outcome, Outcome::Aborted);
    EXPECT_EQ(result.unit, 0u);
}

TEST_F(WireStream, VanishedBoardEndsTheStream) {
    bench.board().inject(sim::Fault::disconnectAfter(3));
    const auto result = run(4);
    EXPECT_EQ(result.outcome, Outcome::PortLost);
    EXPECT_LT(bench.clock().peek() - bench.link().Time_Start, 10ms);
}
