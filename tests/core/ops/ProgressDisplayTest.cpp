/*
 * Checks corvex::progressStep, which for a mode, a range and a value says whether to hide the bar
 * and, when it draws, with which percent text and which Min, Max and Value. The cases cover the
 * mode text: only "ON" draws, "OFF" hides and any other spelling does neither. They also cover
 * empty, negative and huge ranges, ranges below 100, fractional values and values past the
 * maximum. drawnAt walks a whole run to show how far apart the redraws are.
 */
#include "core/ops/ProgressDisplay.h"

#include <gtest/gtest.h>

#include <vector>

using corvex::progressStep;

namespace {

// The values at which a run from 0 to maximum redraws the bar.
std::vector<int> drawnAt(double maximum) {
    std::vector<int> drawn;
    // v is compared as a double, so a fractional maximum stops at its floor.
    for (int v = 0; v <= maximum; ++v)
        if (progressStep("ON", 0, maximum, v).draw)
            drawn.push_back(v);
    return drawn;
}

struct Case {
    const char* mode;
    double min, max, value;
    bool hide;
    const char* percent; // nullptr: not drawn
};

class ProgressCases : public testing::TestWithParam<Case> {};

TEST_P(ProgressCases, HidesAndDraws) {
    const Case& c = GetParam();
    const auto step = progressStep(c.mode, c.min, c.max, c.value);
    EXPECT_EQ(step.hide, c.hide);
    // ASSERT stops the case before step.draw is dereferenced when no draw was expected.
    ASSERT_EQ(step.draw.has_value(), c.percent != nullptr);
    if (step.draw) {
        EXPECT_EQ(step.draw->percent, c.percent);
        // The drawn fields are float, so the expected numbers are converted the same way.
        EXPECT_EQ(step.draw->Min, static_cast<float>(c.min));
        EXPECT_EQ(step.draw->Max, static_cast<float>(c.max));
        EXPECT_EQ(step.draw->Value, static_cast<float>(c.value));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressCases,
    testing::Values(
        Case{"ON", 0, 1000, 0, false, "0%"}, Case{"ON", 0, 1000, 10, false, "1%"},
        Case{"ON", 0, 1000, 15, false, nullptr}, Case{"ON", 0, 1000, 1000, true, "100%"},
        Case{"ON", 0, 1023, 1020, false, "99%"}, Case{"ON", 0, 1023, 1023, true, nullptr},
        Case{"ON", 0, 99, 0, false, nullptr}, Case{"ON", 0, 99, 99, true, nullptr},
        Case{"OFF", 0, 1000, 10, true, nullptr}, Case{"off", 0, 1000, 10, false, nullptr},
        Case{"", 0, 1000, 10, false, nullptr}, Case{"ON", 0, 0, 0, true, nullptr},
        Case{"ON", 0, -50, 1, false, nullptr}, Case{"ON", 0, -500, 0, false, nullptr},
        Case{"ON", 0, 100, 1, false, "1%"}, Case{"ON", 0, 149, 7, false, "4%"},
        Case{"ON", 0, 250, 3, false, nullptr}, Case{"ON", 0, 250, 4, false, "1%"},
        Case{"ON", 0, 1000, 10.4, false, "1%"}, // the value is rounded for the test
        Case{"ON", 0, 1000, 2000, false, "200%"}, Case{"ON", 0, 1e300, 0, false, nullptr}));

// The spacing is a hundredth of the range, rounded.
TEST(ProgressStep, RedrawsAtEveryHundredthOfTheRange) {
    const auto thousand = drawnAt(1000);
    // For 1000 the spacing is 10, giving 0, 10, …, 1000: 101 draws.
    EXPECT_EQ(thousand.size(), 101u);
    EXPECT_EQ(thousand[1], 10);
    EXPECT_EQ(thousand.back(), 1000);
    const auto odd = drawnAt(1023); // d = 10
    EXPECT_EQ(odd[1], 10);
    // 1023 is not a multiple of 10, so the last redraw is 1020; at 1023 the bar is only hidden.
    EXPECT_EQ(odd.back(), 1020);
    EXPECT_EQ(drawnAt(250)[1], 2); // 2.5 rounds to the even 2
    EXPECT_EQ(drawnAt(350)[1], 4); // 3.5 rounds to the even 4
    // A range under 100 draws nothing.
    EXPECT_TRUE(drawnAt(99).empty());
}

} // namespace
