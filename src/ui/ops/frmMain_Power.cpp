// The option menu's power-up order and delay, and the voltage check. Neither changes anything
// under a running operation: its exchanges keep the order they began with, and the check
// would take the port.
#include "app/App.h"
#include "core/ops/OperationRun.h"
#include "core/ops/StatusLine.h"
#include "ui/windows/frmMain.h"

namespace corvex::ui {

void frmMain::mnuPowerOptuion_Click() {
    if (!OperationRun::isFree(app_))
        return;
    app_.frmPowerOption().Show(forms::vbModal);
}

// The voltage check window checks the board as it loads and keeps this window disabled until
// it closes. It belongs to this window, so that the desktop keeps it above: a click on this
// grey window must not bury the only window that takes input.
void frmMain::mnuVppCheck_Click() {
    if (!OperationRun::isFree(app_))
        return;
    Module1::msgCmt(app_, "しばらくお待ちください", "");
    app_.frmVPP_Check().Show(forms::vbModeless, this);
}

} // namespace corvex::ui
