#pragma once
// The family set-up procedures (Device_Init) that device selection runs: the Device_Init slot
// of the family module that the device groups name, taken from the list of built modules.

#include <string_view>

namespace corvex {

class App;

// Runs the Device_Init of the module named module; nothing when the name is empty or the
// module is not built or has no set-up.
void runDeviceInit(App& app, std::string_view module);

} // namespace corvex
