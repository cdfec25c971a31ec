#pragma once
// The blank checks of a 12-bit flash module one after another, as the blank-check run and the
// programming run take them: the configuration word, program memory, the OSCCAL word, the ID
// words and the backup OSCCAL word (the calibration words only where the module has them),
// each into its area result. Every check runs whatever the earlier ones gave.

#include "families/baseline12/Profile.h"

namespace corvex {
class App;
struct RunState;
} // namespace corvex

namespace corvex::families::baseline12 {

// How the checks go: shown (the blank-check run puts what they read on the panel) or by
// status alone (the programming run).
enum class BlankForm { Shown, StatusOnly };

// Redraws the program-memory view for the shown form, then runs the checks.
void Blank_Sequence(App& app, const Profile& profile, BlankForm form);

// Whether a check of the sequence found no readable reply ("ERROR").
bool anyAreaError(const RunState& run, const Profile& profile);

} // namespace corvex::families::baseline12
