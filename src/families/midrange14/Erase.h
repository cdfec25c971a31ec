#pragma once
// The erases of the 14-bit flash engine: one erase step is the sheet's erase letters and an
// erase code of its erase plan, which the board answers with "@" once it has erased. The chip
// erase runs the plan's steps in turn (the protection release keeping the chip's calibration
// words or taking them with it, as the main window's calibration check box says; program
// memory; data EEPROM) and stops at the first that fails. None of them releases the port.

#include "families/midrange14/Profile.h"

#include <string>

namespace corvex {
class App;
}

namespace corvex::families::midrange14 {

// The first step of the chip erase that keeps the calibration words; "OK" or "ER".
std::string Erase_Step1(App& app, const Profile& profile);
// The first step that erases them too; "OK" or "ER".
std::string Erase_Step2(App& app, const Profile& profile);
// Program memory; "OK" or "ER".
std::string Erase_PGM(App& app, const Profile& profile);
// Data EEPROM; "OK" or "ER".
std::string Erase_EE(App& app, const Profile& profile);
// The plan's steps in turn; "OK" when all are, else "NG". The program-memory and EEPROM step
// results go to PGM_Step_Result and EE_Step_Result.
std::string Chip_Erase(App& app, const Profile& profile);

} // namespace corvex::families::midrange14
