#pragma once
// The writes of program memory and data EEPROM of the 14-bit flash template: each a stream
// paced by the board, one word or location on each of its requests, closed by its "@". They
// neither check the device, erase, verify nor release the port.

#include "families/midrange14/Profile.h"

#include <string>

namespace corvex {
class App;
}

namespace corvex::families::midrange14 {

// PGM_Buffer into program memory with the module's letters for the selected device; "OK" or
// "NG".
std::string Write_PGM(App& app, const Profile& profile);
// EE_Buffer into the data EEPROM; "OK", "NG", or "--" for a device without one.
std::string Write_EE(App& app, const Profile& profile);

} // namespace corvex::families::midrange14
