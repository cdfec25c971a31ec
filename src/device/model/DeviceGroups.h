#pragma once
// The device groups of device selection: which family set-up (Device_Init) a device gets, which
// family row lays out its panel, and whether the power-up order is asked. A device's group is
// its row's group in the device table. The set-ups are named by the family module whose
// Device_Init slot holds them.

#include "device/model/DeviceTable.h"

#include <span>
#include <string_view>

namespace corvex {

// The group of the named device (Other for a name the device table does not have).
DeviceGroup deviceGroupOf(std::string_view deviceName);

// Every group but Other.
std::span<const DeviceGroup> deviceGroups();

// The module whose Device_Init runs for the group after its family row ("" for none).
std::string_view familyInitModuleOf(DeviceGroup group);

// The module whose Device_Init runs for the device after the algorithm-key stage of the panel,
// so that its own tab is the one that stays ("" for none): the device's own module, for a
// device with the trait ownSetUp.
std::string_view lateInitModuleOf(std::string_view deviceName);

// Device selection asks the order of the programming voltages for the group.
bool asksPowerUpOrder(DeviceGroup group);

} // namespace corvex
