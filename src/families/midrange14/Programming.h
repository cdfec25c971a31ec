#pragma once
// The programming sequences of the 14-bit flash template: the programming run of the main
// window's program button, and the two sequences of the extended window's program buttons.

#include "families/midrange14/Profile.h"

namespace corvex {
class App;
}

namespace corvex::families::midrange14 {

// Device check, blank check (unless skipped) and the overwrite question, chip erase, program
// memory and EEPROM written and verified, configuration space written and verified; the run
// judged, counted and logged. The port released and the controls given back on every way out.
// From the extended window's program-memory button (Ext_PGM_Flag) the EEPROM is left alone.
void Program_All(App& app, const Profile& profile);

// Program memory written and verified, then the configuration space; the status line says
// how it ended. The port stays open for the window's button.
void Write_PGM_CFG(App& app, const Profile& profile);

// The data EEPROM erased, written and verified; the port released.
void Write_EE_All(App& app, const Profile& profile);

} // namespace corvex::families::midrange14
