// The device index's one handler.
#include "ui/windows/frmIndex.h"

#include "app/App.h"

namespace corvex::ui {

frmIndex::frmIndex(App& app) : Form(app.host(), "frmIndex") {
    design();
    connectEvents();
}

void frmIndex::Command1_Click() {
    Unload();
}

} // namespace corvex::ui
