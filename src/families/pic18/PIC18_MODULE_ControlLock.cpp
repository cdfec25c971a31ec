#include "families/pic18/PIC18_MODULE_ControlLock.h"

#include "core/ops/ControlLock.h"

namespace corvex::PIC18_MODULE {

void Control_Disable(App& app) {
    Module1::Control_Disable(app);
    app.frmMain().Refresh();
    app.host().DoEvents();
}

void Control_Enable(App& app) {
    for (forms::Control* control : lockedControls(app.frmMain()))
        control->Enabled = true;
    app.host().DoEvents();
}

} // namespace corvex::PIC18_MODULE
