#pragma once
// The ID and configuration bytes of the older PIC18 design: the read into the buffers, the ID
// box, the grid and the device-ID labels, and the blank check, each judging the configuration
// words and the code-protect state. The verification and the write are the engine's.

#include "app/App.h"
#include "families/pic18/older/Profile.h"

#include <cstdint>
#include <string>

namespace corvex::families::pic18::older {

// A configuration word counts as erased when every bit of its mask and its option bits is 1.
bool configErased(std::int32_t word, std::int32_t mask, std::int32_t option);

// "OK"; "NG" when a reply did not come whole (the status line says which way).
std::string Read_CFG(App& app, const Profile& profile);
// "OK" erased; "NG" an ID byte written; "NB" a configuration word written; "ER" when a reply
// did not come whole.
std::string Blank_CFG(App& app, const Profile& profile);

} // namespace corvex::families::pic18::older
