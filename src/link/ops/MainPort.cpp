#include "link/ops/MainPort.h"

namespace corvex::link {

platform::SerialPort& MSCom(App& app) {
    return app.link.MSCom;
}

platform::PortError openPort(App& app) {
    auto& port = MSCom(app);
    if (port.PortOpen()) {
        port.InBufferCount();
        if (port.lastError() != platform::PortError::Vanished)
            return platform::PortError::None;
        port.setPortOpen(false);
    }
    return port.setPortOpen(true);
}

void DoEvents(App& app) {
    app.host().DoEvents();
}

std::string openPage(App& app, const std::string& url) {
    return app.shell().open(url);
}

} // namespace corvex::link
