#include "link/wire/WireStream.h"
#include "WireTestCommands.h"
#include "link/wire/WireSend.h"
#include "support/WireBench.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace corvex;
using namespace std::chrono_literals;
using corvex::test::WireBench;
using Outcome = link::StreamResult::Outcome;

namespace {

using link::RequestRule;

class WireStream : public ::testing::Test {
protected:
    WireStream() {
        test::installWireTestCommands(bench.board(), items);
        bench.link().MSCom.setPortOpen(true);
    }

    link::StreamResult run(std::uint16_t units, link::StreamPlan plan = {}) {
        link::openExchange(bench.wire(), link::kModeVpp, "~w");
        link::sendCount2(bench.wire(), units);
        for (std::size_t k = 0; k < units; ++k)
            data.insert(data.end(), {static_cast<std::uint8_t>(0x30 + k), 0xA5});
        plan.units = data;
        return link::stream(bench.wire(), plan);
    }

    WireBench bench;
    std::vector<std::uint8_t> data;
    std::vector<sim::Bytes> items;
};

} // namespace

TEST_F(WireStream, EachUnitGoesOutAfterItsRequest) {
    std::vector<std::size_t> announced;
    link::StreamPlan plan;
    plan.rule = RequestRule::AtAndMoreAborts;
    plan.unitSent = [&](std::size_t k) { announced.push_back(k); };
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

// The request of each unit is waited for and then read once (the first one read again after
// the report gap, until it has shown the request byte); no read looks for a request before
// the wait, when it cannot have come yet.
TEST_F(WireStream, EachRequestAndTheEndMarkAreOneReadEach) {
    const int before = bench.line().reads;
    EXPECT_EQ(run(5).outcome, Outcome::Ok);
    EXPECT_EQ(bench.line().reads - before, 5 + 1 + 1);
}

TEST_F(WireStream, EmptyStreamOnlyWaitsForTheEndMark) {
    EXPECT_EQ(run(0).outcome, Outcome::Ok);
    EXPECT_TRUE(items.empty());
}

TEST_F(WireStream, AbortMarkStopsTheStream) {
    bench.board().inject(sim::Fault::abortAt("~w", 2, {'@', 'E'}));
    link::StreamPlan plan;
    plan.rule = RequestRule::AtAndMoreAborts;
    const auto result = run(4, plan);
    EXPECT_EQ(result.outcome, Outcome::Aborted);
    EXPECT_EQ(result.unit, 2u);
    EXPECT_EQ(result.received, (std::vector<std::uint8_t>{'@', 'E'}));
    EXPECT_EQ(items.size(), 2u);
}

TEST_F(WireStream, LoneAtSignIsARequestNotAnAbort) {
    bench.board().inject(sim::Fault::abortAt("~w", 1, {'@'}));
    link::StreamPlan plan;
    plan.rule = RequestRule::AtAndMoreAborts;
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
    plan.rule = RequestRule::StarAndMoreFails;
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
    EXPECT_EQ(bench.clock().peek() - bench.link().Time_Start, 10s + 1us);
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
    EXPECT_EQ(bench.clock().peek() - bench.link().Time_Start, 2s + 1us);
}

TEST_F(WireStream, WrongClosingByteIsNoEndMark) {
    bench.board().inject(sim::Fault::wrongEndMark("~w", {'#'}));
    const auto result = run(2);
    EXPECT_EQ(result.outcome, Outcome::NoEndMark);
    EXPECT_EQ(result.received, (std::vector<std::uint8_t>{'#'}));
    EXPECT_EQ(bench.link().Rx_Buffer, result.received);
}

// The test commands on the board's line, 57600 bit/s both ways: bytes a wire time apart.
struct OnTheLine {
    static sim::BoardConfig config() {
        sim::BoardConfig config;
        config.timing.setWire(sim::kBoardBaud);
        return config;
    }
    OnTheLine() {
        test::installWireTestCommands(bench.board(), items);
        bench.link().MSCom.setPortOpen(true);
    }
    // Opens the stream "~w" of units items.
    void open(std::uint16_t units) {
        link::openExchange(bench.wire(), link::kModeVpp, "~w");
        link::sendCount2(bench.wire(), units);
    }
    WireBench bench{config()};
    std::vector<sim::Bytes> items;
};

// On the board's line the second byte of a closing reply comes a wire time after the first:
// the pause before reading takes both.
TEST(WireStreamOnTheLine, ClosingPauseReadsAReplyOfTwoBytesWhole) {
    for (const int pauseMs : {0, 1}) {
        OnTheLine line;
        WireBench& bench = line.bench;
        bench.board().inject(sim::Fault::wrongEndMark("~w", {0x0F, 0xF9}));
        line.open(1);
        const std::vector<std::uint8_t> word{0x0F, 0xF9};
        link::StreamPlan plan;
        plan.units = word;
        plan.closingPauseMs = pauseMs;
        const auto result = link::stream(bench.wire(), plan);
        EXPECT_EQ(result.outcome, Outcome::NoEndMark);
        EXPECT_EQ(result.received.size(), pauseMs == 0 ? 1u : 2u);
    }
}

// On the board's line a report comes a byte at a time, a byte time apart: the stream takes it
// whole before its rule judges it.
TEST(WireStreamOnTheLine, ReportThatComesAByteAtATimeIsReadWhole) {
    struct Case {
        RequestRule rule;
        sim::Bytes report;
        Outcome outcome;
    };
    const Case cases[] = {
        {RequestRule::StarAndMoreFails, {'*', 0x0F, 0xF9}, Outcome::Failed},
        {RequestRule::AtAndMoreAborts, {'@', 0x3F, 0xFF}, Outcome::Aborted},
        {RequestRule::TwelveBitAborts, {0x0F, 0xF9, '@'}, Outcome::Aborted},
    };
    for (const Case& c : cases) {
        OnTheLine line;
        WireBench& bench = line.bench;
        bench.board().inject(sim::Fault::failureAt("~w", 0, c.report));
        line.open(2);
        const std::vector<std::uint8_t> words{0x0F, 0xF9, 0x0F, 0xF8};
        link::StreamPlan plan;
        plan.units = words;
        plan.rule = c.rule;
        const auto result = link::stream(bench.wire(), plan);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.unit, 1u);
        EXPECT_EQ(result.received, std::vector<std::uint8_t>(c.report.begin(), c.report.end()));
        EXPECT_EQ(line.items.size(), 1u);
    }
}

TEST_F(WireStream, GarbageBeforeTheFirstRequestIsForTheRuleToJudge) {
    bench.board().inject(sim::Fault::garbage("~w", {'@', 0x00}));
    link::StreamPlan plan;
    plan.rule = RequestRule::AtAndMoreAborts;
    const auto result = run(2, plan);
    EXPECT_EQ(result.outcome, Outcome::Aborted);
    EXPECT_EQ(result.unit, 0u);
}

// A reply of none of the rule's forms in place of a request, at the first, a middle and the last
// unit, under every rule: the stream ends there and the unit asked for is not sent.
TEST(WireStreamOnTheLine, UnexpectedReplyEndsTheStreamAndNothingMoreGoesOut) {
    const sim::Bytes reply{'#', 0x55, 0x0D};
    for (const RequestRule rule : {RequestRule::RequestOnly, RequestRule::AtAndMoreAborts,
                                   RequestRule::FirstAtAndMoreAborts, RequestRule::StarAndMoreFails,
                                   RequestRule::TwelveBitAborts, RequestRule::FourBytesStop}) {
        for (const std::size_t at : {0u, 1u, 2u}) {
            SCOPED_TRACE(::testing::Message() << static_cast<int>(rule) << " at " << at);
            OnTheLine line;
            WireBench& bench = line.bench;
            bench.board().inject(sim::Fault::abortAt("~w", at, reply));
            line.open(3);
            const std::vector<std::uint8_t> words{0x55, 0x55, 0x55, 0x55, 0x55, 0x55};
            link::StreamPlan plan;
            plan.units = words;
            plan.rule = rule;
            const auto result = link::stream(bench.wire(), plan);
            EXPECT_EQ(result.outcome, Outcome::Unexpected);
            EXPECT_EQ(result.unit, at);
            EXPECT_EQ(result.received, std::vector<std::uint8_t>(reply.begin(), reply.end()));
            EXPECT_EQ(line.items.size(), at);
            // Nothing reached the board after the reply began.
            const auto& entries = bench.board().transcript().entries();
            const auto first = std::find_if(entries.begin(), entries.end(), [](const auto& e) {
                return e.direction == sim::Direction::ToPc && e.byte == '#';
            });
            ASSERT_NE(first, entries.end());
            EXPECT_TRUE(std::none_of(first, entries.end(), [](const auto& e) {
                return e.direction == sim::Direction::ToBoard;
            })) << bench.transcript();
        }
    }
}

// The board asks with the same byte throughout: after the first request has shown it, a lone
// request byte is taken without the pause that lets a report come whole.
TEST(WireStreamOnTheLine, OnlyTheFirstRequestWaitsForMoreBytes) {
    OnTheLine line;
    WireBench& bench = line.bench;
    line.open(2);
    const std::vector<std::uint8_t> words{0x12, 0x34, 0x56, 0x78};
    link::StreamPlan plan;
    plan.units = words;
    plan.rule = RequestRule::AtAndMoreAborts;
    EXPECT_EQ(link::stream(bench.wire(), plan).outcome, Outcome::Ok);
    const auto& entries = bench.board().transcript().entries();
    std::vector<sim::Micros> requests;
    std::vector<sim::Micros> units;
    for (const auto& e : entries) {
        if (e.direction == sim::Direction::ToPc && e.byte == 'R')
            requests.push_back(e.time);
        if (e.direction == sim::Direction::ToBoard && (e.byte == 0x12 || e.byte == 0x56))
            units.push_back(e.time);
    }
    ASSERT_EQ(requests.size(), 2u);
    ASSERT_EQ(units.size(), 2u);
    EXPECT_GE(units[0] - requests[0], std::chrono::milliseconds(link::kReportGapMs));
    EXPECT_LT(units[1] - requests[1], std::chrono::milliseconds(1));
}

TEST_F(WireStream, VanishedBoardEndsTheStream) {
    bench.board().inject(sim::Fault::disconnectAfter(3));
    const auto result = run(4);
    EXPECT_EQ(result.outcome, Outcome::PortLost);
    EXPECT_LT(bench.clock().peek() - bench.link().Time_Start, 10ms);
}

TEST(RequestRules, ReadWhatComesInPlaceOfARequest) {
    using Kind = link::RequestKind;
    using Got = std::vector<std::uint8_t>;
    struct Case {
        RequestRule rule;
        std::size_t unit;
        Got got;
        Kind kind;
    };
    const Case cases[] = {
        {RequestRule::RequestOnly, 0, {'@'}, Kind::Next},
        {RequestRule::RequestOnly, 0, {'@', 'E'}, Kind::Unexpected},
        {RequestRule::AtAndMoreAborts, 3, {'@'}, Kind::Next},
        {RequestRule::AtAndMoreAborts, 3, {'@', 'E'}, Kind::Abort},
        {RequestRule::AtAndMoreAborts, 3, {'R', '@'}, Kind::Unexpected},
        {RequestRule::AtAndMoreAborts, 3, {'*', 0x12, 0x34}, Kind::Unexpected},
        {RequestRule::FirstAtAndMoreAborts, 0, {'@', 'E'}, Kind::Abort},
        {RequestRule::FirstAtAndMoreAborts, 1, {'@', 'E'}, Kind::Unexpected},
        {RequestRule::FirstAtAndMoreAborts, 1, {'R'}, Kind::Next},
        {RequestRule::StarAndMoreFails, 2, {'*'}, Kind::Next},
        {RequestRule::StarAndMoreFails, 2, {'*', 0x12, 0x34}, Kind::Failure},
        {RequestRule::StarAndMoreFails, 2, {'R', '*'}, Kind::Unexpected},
        {RequestRule::TwelveBitAborts, 0, {0x00}, Kind::Next},
        {RequestRule::TwelveBitAborts, 0, {'R', 'R'}, Kind::Abort},
        {RequestRule::TwelveBitAborts, 0, {'R', 'R', '@'}, Kind::Abort},
        {RequestRule::TwelveBitAborts, 0, {'R', 'R', 'R'}, Kind::Unexpected},
        {RequestRule::FourBytesStop, 1, {'R'}, Kind::Next},
        {RequestRule::FourBytesStop, 1, {'*', 0x3F, 0xFF, '*'}, Kind::Abort},
        {RequestRule::FourBytesStop, 1, {'R', 'R', 'R'}, Kind::Unexpected},
        {RequestRule::FourBytesStop, 1, {'R', 'R', 'R', 'R', 'R'}, Kind::Unexpected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.rule) << " unit " << c.unit
                                          << " bytes " << c.got.size());
        EXPECT_EQ(link::classify(c.rule, c.unit, c.got), c.kind);
    }
}

// The PIC18 panel stream without panels: the reply to its command is also its closing reply,
// and its rule reads an abort there; the 14-bit rule never looks at a closing reply.
TEST_F(WireStream, PanelStreamWithoutPanelsReadsTheAbortInItsClosingReply) {
    for (const auto& [rule, outcome] :
         {std::pair{RequestRule::FirstAtAndMoreAborts, Outcome::Aborted},
          std::pair{RequestRule::AtAndMoreAborts, Outcome::Ok}}) {
        bench.board().inject(sim::Fault::wrongEndMark("~w", {'@', 'E'}));
        link::StreamPlan plan;
        plan.rule = rule;
        EXPECT_EQ(run(0, plan).outcome, outcome);
    }
}

TEST_F(WireStream, UnitsGoOutWithTheirPause) {
    link::StreamPlan plan;
    plan.unitPauseMs = 1;
    ASSERT_EQ(run(2, plan).outcome, Outcome::Ok);
    std::vector<sim::Micros> unitTimes;
    for (const auto& e : bench.board().transcript().entries())
        if (e.direction == sim::Direction::ToBoard && e.byte == 0xA5)
            unitTimes.push_back(e.time);
    ASSERT_EQ(unitTimes.size(), 2u);
    // The next request comes during the pause; the unit still waits for the pause to end.
    EXPECT_EQ(unitTimes[1] - unitTimes[0], 1ms);
}
