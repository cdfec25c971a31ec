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

} // namespace corvex::families::pic18
