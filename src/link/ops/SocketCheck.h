#pragma once
// Before the board-resident program, read and verify runs: the chip in the socket must be
// seated and of the selected type.

#include <string>

namespace corvex {
class App;
}

namespace corvex::Mod_MCU {

// Reads the chip's device ID and compares it with the selected device: "OK" (go on; also when
// the user chooses to go on with a chip of another type) or "NG" (stop).
std::string Socket_Check(App& app);

} // namespace corvex::Mod_MCU
