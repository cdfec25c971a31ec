#pragma once
// The board-resident erases, chosen by device name: program memory, data EEPROM, whole chip
// (code protection released with it). The board answers "@" once the erase is done. None of
// them releases the port.

#include "link/ops/StepResult.h"

#include <string>

namespace corvex {
class App;
}

namespace corvex::Mod_MCU {

// "OK" or "ER". The caller has checked the device choice and the board.
std::string Erase_PGM(App& app);

// "OK" or "ER"; for the devices whose EEPROM erase is skipped nothing happens and there is no
// result.
link::StepResult Erase_EE(App& app);

// Checks the device choice and the board itself ("NG" when either fails, nothing sent), then
// erases the chip: "OK" or "ER".
std::string Chip_Erase(App& app);

} // namespace corvex::Mod_MCU
