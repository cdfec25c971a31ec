#pragma once
// The calibration words of a 14-bit flash chip before the programming run's erase: kept in the
// work folder when the erase takes them (the panel's values are to be written), and, when the
// chip's own are to stay but are erased (all ones, an earlier run was cut off after its
// erase), replaced by the values the user accepts instead of keeping the erased ones.

#include "families/midrange14/Profile.h"

namespace corvex {
class App;
}

namespace corvex::families::midrange14 {

// After the blank check (blankChecked: its reply holds the chip's words), or with a read of
// configuration space of its own. False when the run stops before the erase; the status line
// says why. Values that replace erased ones go to the calibration selectors, and the box is
// cleared so that the run writes and verifies them. A sheet without calibration words goes on
// at once, nothing sent.
bool calibrationBeforeErase(App& app, const Profile& profile, bool blankChecked);

} // namespace corvex::families::midrange14
