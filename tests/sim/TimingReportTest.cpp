// What boardsim reports about its own timing: the turnarounds of a transcript (each answer of
// the PC to the board's bytes) and how late its bytes went out against the board's schedule.
#include "sim/Turnarounds.h"
#include "sim/boardsim/Lateness.h"
#include "sim/boardsim/Options.h"

#include <gtest/gtest.h>

namespace corvex::sim {
namespace {

using namespace std::chrono_literals;

TEST(TimingReportTest, ATurnaroundRunsFromTheBoardsLastByteToThePcsAnswer) {
    Transcript t;
    t.record(0us, Direction::ToBoard, '?'); // the PC starts: no turnaround
    t.record(300us, Direction::ToPc, 'Q');
    t.record(474us, Direction::ToPc, 'X');
    t.record(1000us, Direction::ToBoard, '@'); // 526 us after the board's last byte
    t.record(1174us, Direction::ToBoard, '@');
    t.record(1500us, Direction::ToPc, 'R');
    t.record(1700us, Direction::ToBoard, 0x12); // 200 us
    t.record(1900us, Direction::ToPc, '@');     // the board's closing byte, unanswered
    EXPECT_EQ(turnaroundTimes(t), (std::vector<Micros>{526us, 200us}));
    const Turnarounds turnarounds = turnaroundsOf(t);
    EXPECT_EQ(turnarounds.count, 2u);
    EXPECT_EQ(turnarounds.total, 726us);
    EXPECT_EQ(turnaroundsOf(Transcript{}).count, 0u);
}

TEST(TimingReportTest, LatenessCountsEveryByteAndReportsItsDistribution) {
    boardsim::Lateness lateness;
    lateness.record(0us, 8);
    lateness.record(10us, 1);
    lateness.record(-5us, 0); // nothing sent
    lateness.record(-3us, 1); // early counts as on time
    lateness.record(20'000us, 1);
    EXPECT_EQ(lateness.bytes(), 11u);
    EXPECT_EQ(lateness.mean(), 1819us);
    EXPECT_EQ(lateness.percentile(0.5), 0us);
    EXPECT_EQ(lateness.percentile(0.9), 10us);
    EXPECT_EQ(lateness.percentile(1.0), 20'000us);
    EXPECT_EQ(lateness.max(), 20'000us);
    EXPECT_EQ(boardsim::timingReport(lateness, {3, 900us}, true),
              "bytes 11\nlate_mean_us 1819\nlate_p50_us 0\nlate_p90_us 10\nlate_p99_us 20000\n"
              "late_max_us 20000\nturnarounds 3\nturnaround_total_us 900\nrealtime 1\n");
    EXPECT_EQ(boardsim::Lateness().percentile(0.9), 0us);
}

TEST(TimingReportTest, TheReportAndRealTimeAreAskedForOnTheCommandLine) {
    const auto parsed = boardsim::parseOptions(
        {"--timing-report", "t.txt", "--turnarounds", "each.txt", "--realtime"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->timingReportPath, "t.txt");
    EXPECT_EQ(parsed.options->turnaroundsPath, "each.txt");
    EXPECT_TRUE(parsed.options->realtime);
    EXPECT_FALSE(boardsim::parseOptions({}).options->realtime);
    EXPECT_EQ(boardsim::parseOptions({"--timing-report"}).error, "--timing-report needs a value");
    EXPECT_EQ(boardsim::parseOptions({"--turnarounds"}).error, "--turnarounds needs a value");
}

} // namespace
} // namespace corvex::sim
