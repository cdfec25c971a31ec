#pragma once
// A step of a whole-chip run of the PIC18 engine for one area: the status text it opens with
// (none for ""), its procedure and the run-state member where the run keeps the result the
// procedure returns. The runs read lists of these in area order and take the steps of the
// areas the sheet's chips have.

#include "app/App.h"
#include "families/pic18/Profile.h"

#include <string>
#include <string_view>

namespace corvex::families::pic18 {

struct AreaStep {
    Area area;
    std::string_view text;
    std::string (*run)(App&, const Profile&);
    std::string StepResults::*result;
};

// In place of a step of an area the sheet's chips lack: where the sheet keeps the pauses of
// such steps, events run once and the step's pause passes; true then.
inline bool pausedInPlaceOfStep(App& app, const Profile& profile, int pauseMs) {
    if (!profile.pausesInPlaceOfMissingAreas)
        return false;
    app.host().DoEvents();
    app.clock().sleep(pauseMs);
    return true;
}

} // namespace corvex::families::pic18
