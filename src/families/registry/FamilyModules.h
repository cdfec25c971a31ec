#pragma once
// The family modules that are built, found by module name ("PIC10F200", "PIC16F6XX", ...).
// A device whose row names a module not listed here takes each command's own path.

#include "families/FamilyModule.h"

#include <span>
#include <string_view>

namespace corvex::families {

std::span<const FamilyModule* const> builtModules();

// The module of that name, or nullptr when it is not built.
const FamilyModule* familyModuleNamed(std::string_view name);
// The module of that name among modules, or nullptr.
const FamilyModule* familyModuleNamed(std::span<const FamilyModule* const> modules,
                                      std::string_view name);

} // namespace corvex::families
