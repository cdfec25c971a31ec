#include "device/ops/DeviceInit.h"

#include "families/registry/FamilyModules.h"

namespace corvex {

namespace {

struct FamilyInit {
    DeviceGroup group;
    std::string_view module;
};

// The family module whose Device_Init each group runs, once the module is built.
constexpr FamilyInit familyInits[] = {
    {DeviceGroup::EnhancedMidrange, "PIC16F19xx"},
    {DeviceGroup::F88x, "PIC16F88X"},
    {DeviceGroup::F91x, "PIC16F91X"},
    {DeviceGroup::F7x7, "PIC16F7X7"},
    {DeviceGroup::F6xx, "PIC16F6XX"},
    {DeviceGroup::F63x, "PIC1XF63X"},
    {DeviceGroup::F609, "PIC12F609"},
    {DeviceGroup::F785, "PIC16F785"},
    {DeviceGroup::F716, "PIC16F716"},
};

constexpr DeviceInitProc pic12f683Init = nullptr; // PIC12F683.Device_Init

} // namespace

DeviceInitProc deviceInitOf(DeviceGroup group) {
    for (const FamilyInit& entry : familyInits)
        if (entry.group == group) {
            const families::FamilyModule* module = families::familyModuleNamed(entry.module);
            return module != nullptr ? module->Device_Init : nullptr;
        }
    return nullptr;
}

DeviceInitProc pic12f683DeviceInit() {
    return pic12f683Init;
}

} // namespace corvex
