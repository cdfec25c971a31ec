#pragma once
// The family set-up procedures (Device_Init) that device selection runs: the Device_Init of the
// family module each device group names, taken from the list of built modules (a group whose
// module is not built yet gets none), and PIC12F683's own.

#include "device/model/DeviceGroups.h"

namespace corvex {

class App;

using DeviceInitProc = void (*)(App& app);

// The Device_Init of the group's family; nullptr when it has none (yet).
DeviceInitProc deviceInitOf(DeviceGroup group);

// PIC12F683.Device_Init, run after the panel's algorithm-key stage; nullptr until built.
DeviceInitProc pic12f683DeviceInit();

} // namespace corvex
