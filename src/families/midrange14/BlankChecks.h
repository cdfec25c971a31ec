#pragma once
// The blank checks of the 14-bit flash template: program memory (the board ANDs the words and
// answers one word), data EEPROM (the program reads every location) and the blank-check
// operation of the main window, with its report box and log line.

#include "families/midrange14/Profile.h"

#include <string>

namespace corvex {
class App;
}

namespace corvex::families::midrange14 {

// "YB" blank, "NB" not blank, "ER" when the board's answer did not come whole.
std::string Blank_PGM(App& app, const Profile& profile);
// The same for the data EEPROM; "--" for a device without one, nothing sent. Leaves the ANDs
// of the locations in EE_And_Hi and EE_And_Lo.
std::string Blank_EE(App& app, const Profile& profile);
// The EEPROM blank check of a run: Blank_EE where the module has one, else "--".
std::string blankEeprom(App& app, const Profile& profile);
// Program memory, EEPROM and configuration space, all three whatever each finds; the status
// line, the report box of a chip that is not blank, the log line; the controls locked
// meanwhile (the frame that started the run releases the port at its end).
void Blank_All(App& app, const Profile& profile);

} // namespace corvex::families::midrange14
