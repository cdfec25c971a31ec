#include "families/registry/FamilyModules.h"

#include "families/baseline12/Modules.h"
#include "families/midrange14/Modules.h"
#include "families/pic18/Modules.h"
#include "families/pic18/older/Modules.h"

#include <array>

namespace corvex::families {

namespace {

// The built modules, one entry each (each family's header gives its module value).
const auto modules = std::to_array<const FamilyModule*>({
    &baseline12::kModulePIC10F200,    &baseline12::kModulePIC16F57,
    &baseline12::kModulePIC16F54,     &baseline12::kModulePIC12C5XXX,
    &midrange14::kModulePIC16F6XX,    &midrange14::kModulePIC1XF63X,
    &midrange14::kModulePIC12F609,    &midrange14::kModulePIC12F683,
    &midrange14::kModulePIC16F88X,    &midrange14::kModuleQXBRD887,
    &midrange14::kModulePIC16F91X,    &midrange14::kModulePIC16F19xx,
    &midrange14::kModulePIC1XF18XX,   &midrange14::kModulePIC16F1939,
    &pic18::kModulePIC18F1320,        &pic18::kModulePIC18F2320,
    &pic18::kModulePIC18F2455,        &pic18::kModulePIC18F2450,
    &pic18::older::kModulePIC18F452,  &pic18::older::kModulePIC18F252,
    &pic18::older::kModulePIC18F8720, &midrange14::kModulePIC16F877,
    &midrange14::kModulePIC16F877A,   &midrange14::kModuleQXBRD877,
    &midrange14::kModuleQXBRD877A,    &pic18::kModulePIC18F2431,
    &pic18::kModulePIC18F4585,        &pic18::kModulePIC18F2420,
    &pic18::kModulePIC18F14K50,       &midrange14::kModulePIC16F785,
    &midrange14::kModulePIC16F716,    &midrange14::kModulePIC16F7X7,
    &pic18::kModulePIC18F2550,        &pic18::kModulePIC18F8722,
    &pic18::kModulePIC18F2515,
});

} // namespace

std::span<const FamilyModule* const> builtModules() {
    return modules;
}

const FamilyModule* familyModuleNamed(std::string_view name) {
    return familyModuleNamed(builtModules(), name);
}

const FamilyModule* familyModuleNamed(std::span<const FamilyModule* const> modules,
                                      std::string_view name) {
    for (const FamilyModule* module : modules)
        if (module->name == name)
            return module;
    return nullptr;
}

} // namespace corvex::families
