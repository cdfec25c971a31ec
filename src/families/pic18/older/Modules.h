#pragma once
// The modules of the older PIC18 design, each its procedures on its sheet: PIC18F452,
// PIC18F252 (PIC18F252, PIC18F258, PIC18F242, PIC18F248) and PIC18F8720.

#include "families/FamilyModule.h"

namespace corvex::families::pic18::older {

extern const families::FamilyModule kModulePIC18F452;
extern const families::FamilyModule kModulePIC18F252;
extern const families::FamilyModule kModulePIC18F8720;

} // namespace corvex::families::pic18::older
