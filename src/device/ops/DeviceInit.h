#pragma once
// The family set-up procedures (Device_Init) that device selection runs: one per device group
// whose family module has one, and PIC12F683's own. A family module fills its entry when it is
// built; until then its devices get none.

#include "device/model/DeviceGroups.h"

namespace corvex {

class App;

using DeviceInitProc = void (*)(App& app);

// The Device_Init of the group's family; nullptr when it has none (yet).
DeviceInitProc deviceInitOf(DeviceGroup group);

// PIC12F683.Device_Init, run after the panel's algorithm-key stage; nullptr until built.
DeviceInitProc pic12f683DeviceInit();

} // namespace corvex
