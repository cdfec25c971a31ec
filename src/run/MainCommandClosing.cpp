#include "run/MainCommandClosing.h"

#include "app/App.h"
#include "core/ops/ControlLock.h"
#include "core/ops/PIC18_MODULE_ControlLock.h"
#include "link/ops/Mod_MCU.h"

namespace corvex::run {

void closeMainCommand(App& app, OperationCommand command, ControlsBack controls) {
    auto& main = app.frmMain();
    Mod_MCU::Com_Release(app);
    if (command != OperationCommand::Read && main.mnuLock.Checked()) {
        main.Command_program.Enabled = true;
        main.Command_blank.Enabled = true;
        main.Command_Verify.Enabled = true;
    } else if (controls == ControlsBack::BothWindows) {
        PIC18_MODULE::Control_Enable(app);
    } else {
        Module1::Control_Enable(app);
    }
    main.MousePointer = forms::vbDefault;
    if (command == OperationCommand::Program) {
        main.Command_program.SetFocus();
        return;
    }
    main.Refresh();
    if (command == OperationCommand::Read)
        app.device.values.config.CFG_Read_Flag = false;
}

} // namespace corvex::run
