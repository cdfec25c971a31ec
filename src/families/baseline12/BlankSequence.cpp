#include "families/baseline12/BlankSequence.h"

#include "app/App.h"
#include "core/ops/BufferViews.h"
#include "families/baseline12/BlankChecks.h"

#include <algorithm>
#include <string>

namespace corvex::families::baseline12 {

namespace {

using Check = std::string (*)(App&, const Profile&);

// One area of the sequence: its result in the run state, whether only the modules with
// calibration words have it, and its check in the shown and the status-only form.
struct BlankStep {
    std::string StepResults::*result;
    bool calibrationWord;
    Check shown;
    Check statusOnly;
};

// The ID words are user data too: a chip that holds only them is not blank.
constexpr BlankStep kBlankSteps[] = {
    {&StepResults::CFG_Step_Result, false, Blank_CFG, Blank_CFG_Status},
    {&StepResults::PGM_Step_Result, false, Blank_PGM, Blank_PGM},
    {&StepResults::OSCCAL_Step_Result, true, Blank_OSCCAL, Blank_OSCCAL_Status},
    {&StepResults::ID_Step_Result, false, Blank_ID, Blank_ID_Status},
    {&StepResults::BackupOSC_Step_Result, true, Blank_Backup_OSCCAL, Blank_Backup_OSCCAL_Status},
};

bool taken(const BlankStep& step, const Profile& profile) {
    return !step.calibrationWord || profile.osccalBoxes;
}

} // namespace

void Blank_Sequence(App& app, const Profile& profile, BlankForm form) {
    if (form == BlankForm::Shown)
        Module1::PGM_Display(app);
    for (const BlankStep& step : kBlankSteps)
        if (taken(step, profile))
            app.run.steps.*step.result =
                (form == BlankForm::Shown ? step.shown : step.statusOnly)(app, profile);
}

bool anyAreaError(const RunState& run, const Profile& profile) {
    return std::ranges::any_of(kBlankSteps, [&](const BlankStep& step) {
        return taken(step, profile) && run.steps.*step.result == "ERROR";
    });
}

} // namespace corvex::families::baseline12
