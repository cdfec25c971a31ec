#pragma once
// The modules of the enhanced PIC18 engine. PIC18F1320 (PIC18F1220, PIC18F1320, PIC18F1230)
// and PIC18F2320 (PIC18F2220, PIC18F2320) behave alike: both are the engine's procedures under
// their module names.

#include "families/FamilyModule.h"

namespace corvex::pic18 {

extern const families::FamilyModule kModulePIC18F1320;
extern const families::FamilyModule kModulePIC18F2320;

} // namespace corvex::pic18
