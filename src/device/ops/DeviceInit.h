#pragma once
// The family set-up procedures (Device_Init) that device selection runs: the Device_Init slot
// of the family module that the device groups name, taken from the list of built modules.
// Device selection sits below the families, so the procedure is defined beside that list
// (families/registry/DeviceInit.cpp) and reached through the program's link group.

#include <string_view>

namespace corvex {

class App;

// Runs the Device_Init of the module named module; nothing when the name is empty or the
// module is not built or has no set-up.
void runDeviceInit(App& app, std::string_view module);

} // namespace corvex
