#pragma once
// The device panel of the main window laid out for the selected device, in the three stages of
// device selection: a reset, the family row of the device's group, and the algorithm key's
// information tab. Between the second and the third, selection runs the family's Device_Init.

#include "device/model/DeviceGroups.h"

namespace corvex {

class App;

namespace panel {

// Stage 1: the configuration tabs of the described words only, every information tab hidden,
// the calibration controls off.
void reset(App& app);

// Stage 2: the calibration editors and ID word boxes of the group's family (nothing for
// DeviceGroup::F7x7, whose Device_Init lays out its panel itself).
void familyRow(App& app, DeviceGroup group);

// Stage 3: the information tab and the ID box of the algorithm key PGM_TYPE.
void algorithmKey(App& app);

} // namespace panel

} // namespace corvex
