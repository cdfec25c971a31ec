#pragma once
// The programming run of the one-time-programmable PIC12C5XXX: the blank check and, for a
// written chip, the overwrite question; the calibration word kept or made from the user's
// value; configuration, program, calibration and ID words in one stream at the board's
// requests; program memory verified; the configuration word written and verified; the counters,
// the result line and the operation log.

#include "families/baseline12/Profile.h"

namespace corvex {
class App;
}

namespace corvex::families::baseline12::otp {

// The profile gives the letters of the blank check.
void Program_All(App& app, const Profile& profile);

// The configuration word to write, from the value cell of configuration word 1 in the grid
// ("0x" and four hex digits, 12 bits of it), into CFG_Image bytes 14 and 15.
void CFG_Word_From_Grid(App& app);

} // namespace corvex::families::baseline12::otp
