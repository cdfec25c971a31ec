// The option menu's power-up order and delay, and the voltage check.
#include "app/App.h"
#include "core/ops/StatusLine.h"
#include "ui/windows/frmMain.h"

namespace corvex::ui {

void frmMain::mnuPowerOptuion_Click() {
    app_.frmPowerOption().Show(forms::vbModal);
}

// The voltage check window checks the board as it loads and keeps this window disabled until
// it closes.
void frmMain::mnuVppCheck_Click() {
    Module1::msgCmt(app_, "しばらくお待ちください", "");
    app_.frmVPP_Check().Show();
}

} // namespace corvex::ui
