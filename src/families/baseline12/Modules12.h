#pragma once
// The 12-bit flash modules PIC10F200, PIC16F57 and PIC16F54: one implementation, each module
// bound to its variant row.

#include "families/FamilyModule.h"

namespace corvex::baseline12 {

extern const families::FamilyModule kModulePIC10F200;
extern const families::FamilyModule kModulePIC16F57;
extern const families::FamilyModule kModulePIC16F54;

} // namespace corvex::baseline12
