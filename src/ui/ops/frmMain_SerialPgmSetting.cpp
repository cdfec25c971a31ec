// The menu item of the serial-number settings, which the version window's icon makes visible.
#include "ui/windows/frmMain.h"

#include "app/App.h"

namespace corvex::ui {

void frmMain::mnuSerialPgmSetting_Click() {
    app_.frmSerialPgmSetting().Show();
}

} // namespace corvex::ui
