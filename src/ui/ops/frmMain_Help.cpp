// The help menu of the main window.
#include "app/App.h"
#include "ui/windows/frmMain.h"

namespace corvex::ui {

void frmMain::mnuFirmwareUpdate_Click() {
    app_.Dialog_Update().Show(forms::vbModal, this);
}

} // namespace corvex::ui
