#pragma once
// The erases of the 14-bit flash template: one erase step is "b", "d" and an erase code, which
// the board answers with "@" once it has erased. The chip erase runs a first step (keeping the
// chip's calibration words or taking them with it, as the main window's calibration check box
// says), the program-memory step and the data-EEPROM step, and stops at the first that fails.
// None of them releases the port.

#include "families/midrange14/Profile.h"

#include <string>

namespace corvex {
class App;
}

namespace corvex::families::midrange14 {

// The first step of the chip erase that keeps the calibration words; "OK" or "ER".
std::string Erase_Step1(App& app);
// The first step that erases them too, with the module's code; "OK" or "ER".
std::string Erase_Step2(App& app, const Profile& profile);
// Program memory; "OK" or "ER".
std::string Erase_PGM(App& app);
// Data EEPROM; "OK" or "ER".
std::string Erase_EE(App& app);
// The three steps in turn; "OK" when all three are, else "NG". The step results go to
// PGM_Step_Result and EE_Step_Result.
std::string Chip_Erase(App& app, const Profile& profile);

} // namespace corvex::families::midrange14
