#include "core/ops/PIC18_MODULE_ControlLock.h"

#include "core/ops/ControlLock.h"
#include "core/ops/ExtendedWindowButtons.h"
#include "ui/windows/frmExtend_Program.h"

namespace corvex::PIC18_MODULE {

void Control_Disable(App& app) {
    Module1::Control_Disable(app);
    auto& window = app.frmExtend_Program();
    window.Cmd_Chip_Erace.Enabled = false;
    for (forms::CommandButton* button : window.areaButtons())
        button->Enabled = false;
    app.frmMain().Refresh();
    app.host().DoEvents();
}

void Control_Enable(App& app) {
    for (forms::Control* control : lockedControls(app.frmMain()))
        control->Enabled = true;
    enableExtendedButtons(app);
    app.host().DoEvents();
}

} // namespace corvex::PIC18_MODULE
