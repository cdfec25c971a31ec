// The main window's event table: each event connected to the handler of the same name.
#include "ui/windows/frmMain.h"

#include "forms/EventRow.h"

namespace corvex::ui {

void frmMain::connectEvents() {
    const forms::EventRow<frmMain> events[] = {
        CORVEX_EVENT(frmMain, Form, Load),
        CORVEX_EVENT(frmMain, Form, Unload),
        CORVEX_EVENT(frmMain, mnuFirmwareUpdate, Click),
    };
    forms::connectEvents(*this, events);
}

} // namespace corvex::ui
