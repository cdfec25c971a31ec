#pragma once
// The opening of an exchange with the selected device: the wire's opening with the device's
// power-up order (POWER_MODE) on the main window's port.

#include "link/wire/WireSend.h"

namespace corvex {
class App;
}

namespace corvex::link {

void openDeviceExchange(App& app, std::string_view letters, Opening opening = {});

} // namespace corvex::link
