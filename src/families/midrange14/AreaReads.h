#pragma once
// The reads of the 14-bit flash template: program memory and data EEPROM into the PC buffers,
// and the read operation of the main window's read button.

#include "families/midrange14/Profile.h"

#include <string>

namespace corvex {
class App;
}

namespace corvex::families::midrange14 {

// Program memory into PGM_Buffer and its view; "OK" or "NG".
std::string Read_PGM(App& app, const Profile& profile);
// The data EEPROM into EE_Buffer and its view; "OK", "NG", or "--" for a device without one.
std::string Read_EE(App& app, const Profile& profile);
// The device check, program memory, EEPROM and configuration space, the erased or protected
// notice, the checksum and the log line; the controls locked meanwhile.
void Read_All(App& app, const Profile& profile);

} // namespace corvex::families::midrange14
