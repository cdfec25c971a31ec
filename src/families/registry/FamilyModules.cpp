#include "families/registry/FamilyModules.h"

#include <array>

namespace corvex::families {

namespace {

// The built modules, one entry each (each family's header gives its module value).
constexpr std::array<const FamilyModule*, 0> modules{};

} // namespace

std::span<const FamilyModule* const> builtModules() {
    return modules;
}

const FamilyModule* familyModuleNamed(std::string_view name) {
    for (const FamilyModule* module : builtModules())
        if (module->name == name)
            return module;
    return nullptr;
}

} // namespace corvex::families
