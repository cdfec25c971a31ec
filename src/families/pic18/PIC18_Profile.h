#pragma once
// What the modules of the PIC18 engine differ in. Every module runs the engine's procedures;
// a module whose chips have no data EEPROM leaves the EEPROM steps out of its whole-chip
// operations, and its reports have no EEPROM line.

#include <string_view>

namespace corvex::pic18 {

struct Profile {
    std::string_view name; // the module name the dispatch tables use
    bool dataEeprom = true;
};

inline constexpr Profile kPIC18F1320{.name = "PIC18F1320"};
inline constexpr Profile kPIC18F2320{.name = "PIC18F2320"};
// PIC18F2455: the PIC18F2455/2550/4455/4550 class.
inline constexpr Profile kPIC18F2455{.name = "PIC18F2455"};
// PIC18F2450: as PIC18F2455, without data EEPROM.
inline constexpr Profile kPIC18F2450{.name = "PIC18F2450", .dataEeprom = false};

} // namespace corvex::pic18
