#pragma once
// The board-resident erases, chosen by device name: program memory, data EEPROM, whole chip
// (code protection released with it). The board answers "@" once the erase is done. None of
// them releases the port.

#include <string>

namespace corvex {
class App;
}

namespace corvex::Mod_MCU {

// result receives "OK" or "ER". The caller has checked the device choice and the board.
void Erase_PGM(App& app, std::string& result);

// result receives "OK" or "ER"; for the devices whose EEPROM erase is skipped nothing happens
// and result stays as it was.
void Erase_EE(App& app, std::string& result);

// Checks the device choice and the board itself ("NG" when either fails, nothing sent), then
// erases the chip: "OK" or "ER".
void Chip_Erase(App& app, std::string& result);

} // namespace corvex::Mod_MCU
