#include "platform/Clock.h"

#include <gtest/gtest.h>

using namespace corvex::platform;
using namespace std::chrono_literals;

TEST(VirtualClock, SleepAndPollsMoveTimeWithoutWaiting) {
    VirtualClock clock(Micros(250));
    clock.sleep(10'000); // ten seconds of virtual time, no real time
    EXPECT_EQ(clock.peek(), 10s);
    EXPECT_EQ(clock.now(), 10s + 250us); // each look moves time by the poll step
    EXPECT_EQ(clock.now(), 10s + 500us);
}

TEST(VirtualClock, PollingLoopReachesItsBoundAndListenersSeeEveryMove) {
    VirtualClock clock;
    std::vector<Micros> seen;
    clock.onAdvance([&](Micros t) { seen.push_back(t); });
    const double start = clock.seconds();
    int polls = 0;
    while (clock.seconds() - start <= 3.0)
        ++polls;
    EXPECT_GT(polls, 1000);
    EXPECT_EQ(seen.size(), static_cast<size_t>(polls) + 2);
    EXPECT_GT(clock.seconds() - start, 3.0);
}

TEST(SystemClock, NeverGoesBack) {
    SystemClock clock;
    auto last = clock.now();
    for (int i = 0; i < 1000; ++i) {
        const auto t = clock.now();
        ASSERT_GE(t, last);
        last = t;
    }
}

TEST(VirtualClock, LocalTimeRunsOnFromItsOriginAcrossMidnightAndALeapDay) {
    VirtualClock clock;
    EXPECT_EQ(clock.localNow(), (LocalTime{2026, 1, 5, 9, 0, 0}));
    clock.setLocalOrigin({2024, 2, 28, 23, 59, 58});
    clock.sleep(1'999);
    EXPECT_EQ(clock.localNow(), (LocalTime{2024, 2, 28, 23, 59, 59}));
    clock.sleep(86'400'000);
    EXPECT_EQ(clock.localNow(), (LocalTime{2024, 2, 29, 23, 59, 59}));
    clock.sleep(1'000);
    EXPECT_EQ(clock.localNow(), (LocalTime{2024, 3, 1, 0, 0, 0}));
}

TEST(SystemClock, LocalTimeIsADateOfThisCentury) {
    const LocalTime now = SystemClock().localNow();
    EXPECT_GE(now.year, 2024);
    EXPECT_TRUE(now.month >= 1 && now.month <= 12 && now.day >= 1 && now.day <= 31);
}

TEST(SystemClock, APauseNeverEndsBeforeItsTime) {
    // The pause sleeps to a little before its deadline and waits out the rest awake; however
    // early the wake, the pause lasts what it was asked for.
    SystemClock clock;
    for (int k = 0; k < 20; ++k) {
        const auto start = clock.now();
        clock.sleepFor(Micros(100));
        ASSERT_GE(clock.now() - start, Micros(100));
    }
}
