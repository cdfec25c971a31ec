#pragma once
// The blank-check run of a 12-bit flash module, as the blank-check button starts it: every
// area checked in a fixed order, the report and its verdict on the status line, a line in the
// operation log.

#include "families/baseline12/Profile.h"

namespace corvex {
class App;
}

namespace corvex::families::baseline12 {

// The whole run: locked controls, the checks, "PROTOCOL ERROR" for a malformed reply or the
// report and a log line; the frame that started it releases the port and unlocks.
void Blank_All(App& app, const Profile& profile);

} // namespace corvex::families::baseline12
