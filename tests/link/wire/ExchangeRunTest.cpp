// One row of the exchange language on the wire: every reply form and acknowledgement policy
// byte for byte against the emulated board, the parameter fields and their pauses, and what
// the outcome says when the board stays silent, sends a wrong mark or goes away.
#include "link/wire/ExchangeRun.h"
#include "WireTestCommands.h"
#include "support/WireBench.h"

#include <gtest/gtest.h>

using namespace corvex;
using namespace std::chrono_literals;
using corvex::test::pattern;
using corvex::test::WireBench;
using link::AckPolicy;
using link::Bound;
using link::Count;
using link::Exchange;
using link::Field;
using link::ReplyForm;
using link::Why;

namespace {

// The test board's commands take their count as two bytes (argument 0).
constexpr Exchange ask(std::string_view letters, ReplyForm form, Count length, AckPolicy ack,
                       bool endMark = true) {
    return {.letters = letters,
            .fields = {Field::arg(0, 2)},
            .reply = form,
            .length = length,
            .ack = ack,
            .bound = Bound::total(3s),
            .endMark = endMark};
}

// The test board's request-paced stream of argument 0 two-byte units, read by rule.
constexpr Exchange streamOf(link::RequestRule rule) {
    return {.letters = "~w",
            .fields = {Field::arg(0, 2)},
            .reply = ReplyForm::Stream,
            .length = Count::of(0),
            .bound = Bound::total(10s),
            .requests = rule,
            .endBound = Bound::total(10s)};
}

std::string data(std::size_t from, std::size_t n) {
    const sim::Bytes all = pattern(from + n);
    return sim::renderBytes(std::span(all).subspan(from, n));
}

class ExchangeRun : public ::testing::Test {
protected:
    ExchangeRun() {
        test::installWireTestCommands(bench.board(), items);
        bench.link().MSCom.setPortOpen(true);
    }

    link::Outcome run(const Exchange& row, link::Call call) {
        call.mode = link::kModeVpp;
        return link::run(bench.wire(), row, call);
    }

    WireBench bench;
    std::vector<sim::Bytes> items;
};

} // namespace

TEST_F(ExchangeRun, EveryReplyFormAndAcknowledgementOnTheWire) {
    struct Case {
        const char* what;
        Exchange row;
        std::uint32_t count;
        std::string transcript;
        sim::Bytes bytes;
    };
    const sim::Bytes withMark16 = [] {
        sim::Bytes b = pattern(16);
        b.push_back('@');
        return b;
    }();
    const Case cases[] = {
        {"plain reply with its end mark",
         ask("~a", ReplyForm::Bytes, Count::of(0, 1, 1), AckPolicy::none()),
         2,
         "> \"n~a\" 00 02\n< 01 08 \"@\"\n",
         {0x01, 0x08, '@'}},
        {"one @ per new multiple of 16",
         ask("~b", ReplyForm::Bytes, Count::of(0, 1, 1), AckPolicy::newMultiple(16)), 32,
         "> \"n~b\" 00 \" \"\n< " + data(0, 16) + "\n> \"@\"\n< " + data(16, 16) +
             "\n> \"@\"\n< \"@\"\n",
         [] {
             sim::Bytes b = pattern(32);
             b.push_back('@');
             return b;
         }()},
        {"@ on every look that finds a multiple of 8",
         ask("~c", ReplyForm::Bytes, Count::of(0, 1, 1), AckPolicy::everyPollAtMultiple(8, false)),
         16,
         "> \"n~c\" 00 10\n< " + data(0, 8) + "\n> \"@\"\n< " + data(8, 8) + "\n> \"@\"\n< \"@\"\n",
         [] {
             sim::Bytes b = pattern(16);
             b.push_back('@');
             return b;
         }()},
        {"@ before any data", ask("~h", ReplyForm::Bytes, Count::of(0, 1, 1), AckPolicy::before()),
         16, "> \"n~h\" 00 10 \"@\"\n< " + sim::renderBytes(withMark16) + "\n", withMark16},
        {"@ once after 16 bytes, then the end mark",
         ask("~b", ReplyForm::Bytes, Count::fixed(17), AckPolicy::onceAt(16)), 16,
         "> \"n~b\" 00 10\n< " + data(0, 16) + "\n> \"@\"\n< \"@\"\n", withMark16},
        {"@ on the look at 16 and once more when the data is in",
         ask("~b", ReplyForm::Bytes, Count::of(0, 1, 1), AckPolicy::everyPollAtThenOnceAt(16, 18)),
         18,
         "> \"n~b\" 00 12\n< " + data(0, 16) + "\n> \"@\"\n< " +
             [] {
                 sim::Bytes tail = pattern(18);
                 tail.erase(tail.begin(), tail.begin() + 16);
                 tail.push_back('@');
                 return sim::renderBytes(tail);
             }() +
             "\n> \"@\"\n",
         [] {
             sim::Bytes b = pattern(18);
             b.push_back('@');
             return b;
         }()},
        {"chunks of 16, each answered at once",
         ask("~b", ReplyForm::Bytes, Count::of(0), AckPolicy::chunks(16), false), 32,
         "> \"n~b\" 00 \" \"\n< " + data(0, 16) + "\n> \"@\"\n< " + data(16, 16) +
             "\n> \"@\"\n< \"@\"\n",
         pattern(32)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bench.clearTranscript();
        const auto outcome = run(c.row, {.args = {c.count}});
        EXPECT_EQ(outcome.result, "OK");
        EXPECT_EQ(outcome.bytes, c.bytes);
        EXPECT_EQ(bench.transcript(), c.transcript);
        bench.clock().sleep(10);
    }
}

TEST_F(ExchangeRun, StreamSendsEachUnitOnItsRequest) {
    constexpr Exchange row = streamOf(link::RequestRule::AtAndMoreAborts);
    const std::vector<std::uint8_t> units{0x3F, 0xFF, 0x12, 0x34};
    std::vector<std::size_t> announced;
    const auto outcome = run(row, {.args = {2}, .units = units, .progress = [&](std::size_t k) {
                                       announced.push_back(k);
                                   }});
    EXPECT_EQ(outcome.result, "OK");
    EXPECT_EQ(outcome.bytes, sim::Bytes{'@'});
    EXPECT_EQ(items, (std::vector<sim::Bytes>{{0x3F, 0xFF}, {0x12, 0x34}}));
    EXPECT_EQ(announced, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(bench.transcript(), "> \"n~w\" 00 02\n"
                                  "< \"R\"\n> \"?\" FF\n"
                                  "< \"R\"\n> 12 \"4\"\n"
                                  "< \"@\"\n");
}

TEST_F(ExchangeRun, FieldsGoOutAsTheRowSays) {
    constexpr Exchange row{
        .opening = {.discardBefore = true, .modeLetter = false},
        .letters = "Xbd",
        .lastLetterPauseMs = 5,
        .fields = {Field::fixed(0x12), Field::arg(0, 2), Field::arg(1, 3).inOneWrite().pause(5)},
    };
    const auto outcome = run(row, {.args = {0xABCD, 0x010203}});
    EXPECT_EQ(outcome.result, "OK");
    EXPECT_EQ(bench.transcript(), "> \"Xbd\" 12 AB CD 01 02 03\n");
    std::vector<sim::Micros> times;
    for (const auto& e : bench.board().transcript().entries())
        times.push_back(e.time - bench.board().transcript().entries().front().time);
    EXPECT_EQ(times, (std::vector<sim::Micros>{0ms, 1ms, 2ms, 7ms, 8ms, 9ms, 10ms, 10ms, 10ms}));
    EXPECT_EQ(bench.clock().peek() - bench.board().transcript().entries().back().time, 5ms);
    EXPECT_EQ(bench.link().Tx_Buffer, (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(ExchangeRun, TimeOutSaysWhatWasAwaited) {
    constexpr Exchange stream = streamOf(link::RequestRule::RequestOnly);
    const std::vector<std::uint8_t> units(8, 0x00);
    struct Case {
        const char* what;
        sim::Fault fault;
        Exchange row;
        std::uint32_t count;
        std::size_t awaited;
        std::size_t kept;
    };
    const Case cases[] = {
        {"a silent reply: its length", sim::Fault::silence("~a"),
         ask("~a", ReplyForm::Bytes, Count::of(0, 1, 1), AckPolicy::none()), 2, 3, 0},
        {"data before the acknowledgement: the data", sim::Fault::silence("~b"),
         ask("~b", ReplyForm::Bytes, Count::fixed(17), AckPolicy::onceAt(16)), 16, 16, 0},
        {"the end mark after it: the whole reply", sim::Fault::noEndMark("~b"),
         ask("~b", ReplyForm::Bytes, Count::fixed(17), AckPolicy::onceAt(16)), 16, 17, 0},
        {"data before the last acknowledgement: the data", sim::Fault::truncate("~b", 17),
         ask("~b", ReplyForm::Bytes, Count::of(0, 1, 1), AckPolicy::everyPollAtThenOnceAt(16, 18)),
         18, 18, 0},
        {"chunks: those taken and the next", sim::Fault::truncate("~b", 16),
         ask("~b", ReplyForm::Bytes, Count::of(0), AckPolicy::chunks(16), false), 48, 32, 16},
        {"a stream: the unit whose request did not come", sim::Fault::truncate("~w", 2), stream, 4,
         2, 1},
        {"a stream: its closing byte", sim::Fault::noEndMark("~w"), stream, 4, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bench.board().inject(c.fault);
        const auto outcome = run(c.row, {.args = {c.count}, .units = units});
        EXPECT_EQ(outcome.why, Why::TimedOut);
        EXPECT_EQ(outcome.result, "ER");
        EXPECT_EQ(outcome.awaited, c.awaited);
        EXPECT_EQ(outcome.bytes.size(), c.kept);
        bench.clock().sleep(20'000);
    }
}

TEST_F(ExchangeRun, MarksTheBoardSendsDecideTheResult) {
    const std::vector<std::uint8_t> units(8, 0x00);
    constexpr Exchange eepromStream = streamOf(link::RequestRule::StarAndMoreFails);
    constexpr Exchange programStream = streamOf(link::RequestRule::AtAndMoreAborts);
    struct Case {
        const char* what;
        sim::Fault fault;
        Exchange row;
        Why why;
        const char* result;
        sim::Bytes bytes;
    };
    const Case cases[] = {
        {"a wrong end mark",
         sim::Fault::wrongEndMark("~a", {'#'}),
         ask("~a", ReplyForm::Bytes, Count::of(0, 1, 1), AckPolicy::none()),
         Why::NoEndMark,
         "ER",
         {0x01, 0x08, 0x0F, '#'}},
        {"a wrong end mark nobody looks at",
         sim::Fault::wrongEndMark("~a", {'#'}),
         ask("~a", ReplyForm::Bytes, Count::of(0, 1, 1), AckPolicy::none(), false),
         Why::Done,
         "OK",
         {0x01, 0x08, 0x0F, '#'}},
        {"an abort in place of a request",
         sim::Fault::abortAt("~w", 1, {'@', 'E'}),
         programStream,
         Why::Aborted,
         "NG",
         {'@', 'E'}},
        {"a failure report",
         sim::Fault::failureAt("~w", 0, {'*', 0x12, 0x34}),
         eepromStream,
         Why::Failed,
         "NG",
         {'*', 0x12, 0x34}},
        {"a wrong closing byte",
         sim::Fault::wrongEndMark("~w", {'#'}),
         eepromStream,
         Why::NoEndMark,
         "ER",
         {'#'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bench.board().inject(c.fault);
        const auto outcome = run(c.row, {.args = {3}, .units = units});
        EXPECT_EQ(outcome.why, c.why);
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.bytes, c.bytes);
        bench.clock().sleep(20'000);
    }
}

// Chunks keeping the rest go out on the wire as the exact chunks do; the board's end mark
// after the last chunk decides the result.
TEST_F(ExchangeRun, ChunksKeepingTheRestCloseWithTheEndMark) {
    const Exchange row =
        ask("~b", ReplyForm::Bytes, Count::of(0), AckPolicy::chunksKeepingRest(16));
    auto outcome = run(row, {.args = {32}});
    EXPECT_EQ(outcome.why, Why::Done);
    EXPECT_EQ(outcome.bytes, pattern(32));
    EXPECT_EQ(bench.transcript(), "> \"n~b\" 00 \" \"\n< " + data(0, 16) + "\n> \"@\"\n< " +
                                      data(16, 16) + "\n> \"@\"\n< \"@\"\n");
    struct Case {
        sim::Fault fault;
        Why why;
        std::size_t awaited;
    };
    for (const Case& c : {Case{sim::Fault::wrongEndMark("~b", {'#'}), Why::NoEndMark, 0},
                          Case{sim::Fault::noEndMark("~b"), Why::TimedOut, 33}}) {
        bench.clock().sleep(20'000);
        bench.board().inject(c.fault);
        outcome = run(row, {.args = {32}});
        EXPECT_EQ(outcome.why, c.why);
        EXPECT_EQ(outcome.result, "ER");
        EXPECT_EQ(outcome.awaited, c.awaited);
        EXPECT_EQ(outcome.bytes, pattern(32));
    }
}

TEST_F(ExchangeRun, LostPortEndsTheExchangeAtOnce) {
    const Exchange row = ask("~a", ReplyForm::Bytes, Count::of(0, 1, 1), AckPolicy::none());
    bench.board().inject(sim::Fault::disconnectAfter(1));
    auto start = bench.clock().peek();
    EXPECT_EQ(run(row, {.args = {40}}).why, Why::PortLost);
    EXPECT_LT(bench.clock().peek() - start, 10ms);

    // A port that takes no output: nothing is sent and nothing awaited.
    bench.board().reconnect();
    bench.link().MSCom.setPortOpen(false);
    bench.clearTranscript();
    start = bench.clock().peek();
    const auto outcome = run(row, {.args = {2}});
    EXPECT_EQ(outcome.why, Why::PortLost);
    EXPECT_EQ(outcome.result, "ER");
    EXPECT_EQ(bench.clock().peek(), start);
    EXPECT_EQ(bench.transcript(), "");
}

TEST_F(ExchangeRun, CallThatDoesNotFitItsRowSendsNothing) {
    const Exchange twoFields{.letters = "~a",
                             .fields = {Field::arg(0), Field::arg(1)},
                             .reply = ReplyForm::Bytes,
                             .length = Count::fixed(3)};
    constexpr Exchange stream = streamOf(link::RequestRule::RequestOnly);
    const std::vector<std::uint8_t> threeBytes{1, 2, 3};
    EXPECT_EQ(run(twoFields, {.args = {0}}).why, Why::BadCall);
    EXPECT_EQ(run(stream, {.args = {2}, .units = threeBytes}).why, Why::BadCall);
    EXPECT_EQ(run(stream, {.args = {1, 2, 3, 4, 5}, .units = threeBytes}).why, Why::BadCall);
    EXPECT_EQ(bench.transcript(), "");
}
