#pragma once
// The 12-bit modules PIC10F200, PIC16F57 and PIC16F54, each the engine's procedures on its
// profile, and the one-time-programmable PIC12C5XXX, whose read and verify are the engine's
// on its own profile.

#include "families/FamilyModule.h"

namespace corvex::families::baseline12 {

extern const families::FamilyModule kModulePIC10F200;
extern const families::FamilyModule kModulePIC16F57;
extern const families::FamilyModule kModulePIC16F54;
extern const families::FamilyModule kModulePIC12C5XXX;

} // namespace corvex::families::baseline12
