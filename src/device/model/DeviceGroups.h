#pragma once
// The device groups of device selection: which family set-up (Device_Init) a device gets, which
// family row lays out its panel, and whether the power-up order is asked. Names are compared
// exactly; the first group that lists a name wins. The set-ups are named by the family module
// whose Device_Init slot holds them.

#include <span>
#include <string_view>

namespace corvex {

enum class DeviceGroup {
    EnhancedMidrange, // PIC12F1822 ... PIC16LF1939
    F88x,             // PIC16F882 ... QX-BRD887
    F91x,             // PIC16F913 ... PIC16F946
    F7x7,             // PIC16F737 ... PIC16F777: its Device_Init lays the panel out itself
    F6xx,             // PIC16F631 ... PIC16F690
    F63x,             // PIC12F635, PIC16F636, PIC16F639
    F609,             // PIC12F609 ... PIC16HV616
    F785,             // PIC16F785, PIC16HV785
    F716,             // PIC16F716
    Other,            // every other name
};

DeviceGroup deviceGroupOf(std::string_view deviceName);

// Every group but Other, in the order of comparison, and the names each lists.
std::span<const DeviceGroup> deviceGroups();
std::span<const std::string_view> deviceNamesOf(DeviceGroup group);

// The module whose Device_Init runs for the group after its family row ("" for none).
std::string_view familyInitModuleOf(DeviceGroup group);

// The module whose Device_Init runs for the device after the algorithm-key stage of the panel,
// so that its own tab is the one that stays ("" for none): the PIC12F683's own set-up.
std::string_view lateInitModuleOf(std::string_view deviceName);

// Device selection asks the order of the programming voltages for the group.
bool asksPowerUpOrder(DeviceGroup group);

} // namespace corvex
