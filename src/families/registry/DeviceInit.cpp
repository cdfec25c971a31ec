#include "device/ops/DeviceInit.h"

#include "families/registry/FamilyModules.h"

namespace corvex {

void runDeviceInit(App& app, std::string_view module) {
    if (module.empty())
        return;
    const families::FamilyModule* found = families::familyModuleNamed(module);
    if (found != nullptr && found->Device_Init != nullptr)
        found->Device_Init(app);
}

} // namespace corvex
