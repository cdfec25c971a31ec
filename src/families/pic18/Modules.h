#pragma once
// The modules of the enhanced PIC18 engine, each the engine's procedures on its profile:
// PIC18F1320 (PIC18F1220, PIC18F1320, PIC18F1230), PIC18F2320 (PIC18F2220, PIC18F2320),
// PIC18F2455, PIC18F2450, which has no data EEPROM and so no EEPROM procedures, PIC18F2431,
// PIC18F4585, which erases area by area and has the configuration erase in place of the chip
// erase, PIC18F2420, PIC18F14K50 (PIC18F13K50, PIC18F14K50, PIC18LF13K50, PIC18LF14K50),
// PIC18F2550 (its group of eleven devices) and PIC18F8722.

#include "families/FamilyModule.h"

namespace corvex::families::pic18 {

extern const families::FamilyModule kModulePIC18F1320;
extern const families::FamilyModule kModulePIC18F2320;
extern const families::FamilyModule kModulePIC18F2455;
extern const families::FamilyModule kModulePIC18F2450;
extern const families::FamilyModule kModulePIC18F2431;
extern const families::FamilyModule kModulePIC18F4585;
extern const families::FamilyModule kModulePIC18F2420;
// PIC18F2515, which has neither data EEPROM nor chip erase.
extern const families::FamilyModule kModulePIC18F2515;
extern const families::FamilyModule kModulePIC18F14K50;
extern const families::FamilyModule kModulePIC18F2550;
extern const families::FamilyModule kModulePIC18F8722;

} // namespace corvex::families::pic18
