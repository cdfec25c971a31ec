#pragma once
// Exchanges with the selected device on the main window's port, opened with the device's
// power-up order (POWER_MODE).

#include "link/wire/ExchangeRun.h"
#include "link/wire/WireSend.h"

namespace corvex {
class App;
}

namespace corvex::link {

void openDeviceExchange(App& app, std::string_view letters, Opening opening = {});

// Runs a row of a device family's exchange table; call.mode is the selected device's.
Outcome runDeviceExchange(App& app, const Exchange& row, Call call = {});

} // namespace corvex::link
