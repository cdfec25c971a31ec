#pragma once
// The programming sequences of the 14-bit flash template: the programming run of the main
// window's program button, and the two sequences of the extended window's program buttons.

#include "families/midrange14/Profile.h"

#include <string>
#include <string_view>

namespace corvex {
class App;
}

namespace corvex::families::midrange14 {

// Device check, blank check (unless skipped) and the overwrite question, chip erase, program
// memory and EEPROM written and verified, configuration space written and verified; the run
// judged, counted and logged; then the calibration box ticked again. The frame that started
// the run releases the port and gives the controls back.
// From the extended window's program-memory button (Ext_PGM_Flag) the EEPROM is left alone.
void Program_All(App& app, const Profile& profile);

// The opening of a programming run, the same in every design of the engine: the hourglass,
// the run's start time, the locked controls, the calibration label's text, the views of
// program memory and (where the module takes EEPROM steps) of the EEPROM, every area's result
// "OK" ("--" for an EEPROM the module leaves alone), and a yield.
void beginProgrammingRun(App& app, const Profile& profile, std::string_view calibrationLabel);

// Program memory written and verified, then the configuration space; the status line says
// how it ended, and a failure ticks the calibration box again. The port stays open for the
// window's button.
void Write_PGM_CFG(App& app, const Profile& profile);

// The data EEPROM erased, written and verified; the port released.
void Write_EE_All(App& app, const Profile& profile);

// The module's steps of the data EEPROM's programming from the extended window; each returns
// its result ("OK" goes on).
struct EepromSteps {
    std::string (*erase)(App& app, const Profile& profile);
    std::string (*write)(App& app, const Profile& profile);
    std::string (*verify)(App& app, const Profile& profile);
};
// The EEPROM view refreshed, then the steps in turn with the status texts of the sequence,
// the first that fails ending it; the port released and the extended window's pointer back.
void programEepromAlone(App& app, const Profile& profile, const EepromSteps& steps);

} // namespace corvex::families::midrange14
