/*
 * The date is year/month/day with zero-padded month and day, then the hour unpadded and the
 * minutes and seconds padded to two digits.
 */
#include "core/model/GeneralDate.h"

#include <gtest/gtest.h>

TEST(GeneralDate, YearMonthDayWithSlashesAndTheHourWithoutALeadingZero) {
    EXPECT_EQ(corvex::generalDate({2026, 1, 5, 9, 3, 7}), "2026/01/05 9:03:07");
    EXPECT_EQ(corvex::generalDate({2025, 12, 31, 23, 59, 59}), "2025/12/31 23:59:59");
    EXPECT_EQ(corvex::generalDate({2026, 2, 1, 0, 0, 0}), "2026/02/01 0:00:00");
}
