// The handlers of the build's information window.
#include "tools/windows/frmMsg.h"

#include "app/App.h"

namespace corvex::tools {

frmMsg::frmMsg(App& app) : Form(app.host(), "frmMsg") {
    design();
    connectEvents();
}

void frmMsg::CancelButton_Click() {
    Unload();
}

} // namespace corvex::tools
