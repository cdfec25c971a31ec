#include "link/ops/DeviceExchange.h"

#include "app/App.h"

namespace corvex::link {

void openDeviceExchange(App& app, std::string_view letters, Opening opening) {
    openExchange(app.wire(), modeLetter(app.device.values.POWER_MODE), letters, opening);
}

Outcome runDeviceExchange(App& app, const Exchange& row, Call call) {
    call.mode = modeLetter(app.device.values.POWER_MODE);
    return run(app.wire(), row, call);
}

} // namespace corvex::link
