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

void Control_Enable_After_Run(App& app) {
    auto& main = app.frmMain();
    if (!main.mnuLock.Checked()) {
        Control_Enable(app);
        return;
    }
    main.Command_program.Enabled = true;
    main.Command_blank.Enabled = true;
    main.Command_Verify.Enabled = true;
}

} // namespace corvex::PIC18_MODULE
