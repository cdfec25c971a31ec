#include "app/App.h"
#include "core/ops/BufferViews.h"
#include "core/ops/ControlLock.h"
#include "families/midrange14/Programming.h"

namespace corvex::families::midrange14 {

void beginProgrammingRun(App& app, const Profile& profile, std::string_view calibrationLabel) {
    RunState& run = app.run;
    auto& main = app.frmMain();
    main.MousePointer = forms::vbHourglass;
    run.counters.Time_Op_Start = app.clock().seconds();
    Module1::Control_Disable(app);
    main.Lbl_Calib_ReadWrite_Data.Text = std::string(calibrationLabel);
    Module1::PGM_Display(app);
    // Without EEPROM steps neither the view nor a result of the EEPROM belongs to the run.
    const bool eeprom = profile.eeprom != EepromReach::None;
    if (eeprom)
        Module1::EEPROM_Display(app);
    run.steps.PGM_Result = run.steps.CFG_Result = "OK";
    run.steps.EE_Result = eeprom ? "OK" : "--";
    app.host().DoEvents();
}

} // namespace corvex::families::midrange14
