#include "link/ops/DeviceExchange.h"

#include "app/App.h"

namespace corvex::link {

void openDeviceExchange(App& app, std::string_view letters, Opening opening) {
    openExchange(app.wire(), app.device.values.POWER_MODE, letters, opening);
}

} // namespace corvex::link
