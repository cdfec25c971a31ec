#include "platform/WakeMargin.h"

#include <gtest/gtest.h>

#include <vector>

using corvex::platform::WakeMargin;
using Micros = WakeMargin::Micros;

namespace {

// The margin after a long run of wakes that cycle through lateness.
Micros marginAfter(const std::vector<int>& lateness, int rounds = 200) {
    WakeMargin margin;
    for (int round = 0; round < rounds; ++round)
        for (const int late : lateness)
            margin.woke(Micros(late));
    return margin.margin();
}

} // namespace

TEST(WakeMargin, StartsWithoutAMarginAndSettlesAtTheMedianLateness) {
    EXPECT_EQ(WakeMargin().margin(), Micros(0));
    // A machine whose wakes come 34 to 41 us late, with an odd slow one: the margin settles
    // among the usual wakes, near their median, so the pauses spend a few microseconds awake
    // or end that much late; the slow wakes do not drag it up.
    const Micros settled = marginAfter({34, 35, 36, 36, 37, 41, 900});
    EXPECT_GE(settled, Micros(34));
    EXPECT_LE(settled, Micros(41));
}

TEST(WakeMargin, StaysWithinItsBoundsWhateverTheWakesDo) {
    struct Case {
        std::vector<int> lateness;
        Micros expected;
    };
    const std::vector<Case> cases{
        {{5000}, WakeMargin::kMaxMargin}, // a busy machine: the pauses stay mostly asleep
        {{0}, Micros(0)},                 // a punctual one: no time awake at all
        {{-20}, Micros(0)},               // a wake before the time asked for (a clock step)
    };
    for (const auto& c : cases)
        EXPECT_EQ(marginAfter(c.lateness), c.expected) << c.lateness.front();
}

TEST(WakeMargin, FollowsAMachineThatGetsBusierAndQuietAgain) {
    WakeMargin margin;
    for (int k = 0; k < 100; ++k)
        margin.woke(Micros(40));
    EXPECT_NEAR(margin.margin().count(), 40, 2);
    for (int k = 0; k < 100; ++k)
        margin.woke(Micros(120));
    EXPECT_NEAR(margin.margin().count(), 120, 2);
    for (int k = 0; k < 100; ++k)
        margin.woke(Micros(40));
    EXPECT_NEAR(margin.margin().count(), 40, 2);
}
