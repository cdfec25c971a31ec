#pragma once
// The report of a 12-bit flash blank check: fixed-width fields per area and a verdict, three
// lines on the status line.

#include "families/baseline12/Profile.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace corvex::families::baseline12 {

// What the checks found: the area statuses and, on the calibrated parts, the calibration words
// they read.
struct BlankFindings {
    std::string_view cfg, cp, pgm, id;
    std::string_view osccal, backup;
    std::uint16_t osccalWord = 0, backupWord = 0;
};

std::string blankReport(const Profile& profile, const BlankFindings& found);

} // namespace corvex::families::baseline12
