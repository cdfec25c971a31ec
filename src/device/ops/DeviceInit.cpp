#include "device/ops/DeviceInit.h"

namespace corvex {

namespace {

struct FamilyInit {
    DeviceGroup group;
    DeviceInitProc init;
};

// The family modules' entries, by group.
constexpr FamilyInit familyInits[] = {
    {DeviceGroup::EnhancedMidrange, nullptr}, // PIC16F19xx.Device_Init
    {DeviceGroup::F88x, nullptr},             // PIC16F88X.Device_Init
    {DeviceGroup::F91x, nullptr},             // PIC16F91X.Device_Init
    {DeviceGroup::F7x7, nullptr},             // PIC16F7X7.Device_Init
    {DeviceGroup::F6xx, nullptr},             // PIC16F6XX.Device_Init
    {DeviceGroup::F63x, nullptr},             // PIC1XF63X.Device_Init
    {DeviceGroup::F609, nullptr},             // PIC12F609.Device_Init
    {DeviceGroup::F785, nullptr},             // PIC16F785.Device_Init
    {DeviceGroup::F716, nullptr},             // PIC16F716.Device_Init
};

constexpr DeviceInitProc pic12f683Init = nullptr; // PIC12F683.Device_Init

} // namespace

DeviceInitProc deviceInitOf(DeviceGroup group) {
    for (const FamilyInit& entry : familyInits)
        if (entry.group == group)
            return entry.init;
    return nullptr;
}

DeviceInitProc pic12f683DeviceInit() {
    return pic12f683Init;
}

} // namespace corvex
