#include "link/ops/MainPort.h"
#include "link/ops/Mod_MCU.h"

namespace corvex::Mod_MCU {

void Com_Release(App& app) {
    auto& port = link::MSCom(app);
    app.frmMain().MousePointer = 0;
    port.discardInput();
    port.discardOutput();
    // Gives the board time to finish what it was doing before the line goes away.
    link::DoEvents(app);
    app.clock().sleep(200);
    link::DoEvents(app);
    app.clock().sleep(200);
    link::DoEvents(app);
    if (port.PortOpen())
        port.setPortOpen(false);
}

} // namespace corvex::Mod_MCU
