#pragma once
// The device check of the PIC18 engine: the two device-ID bytes of the chip in the socket
// against the device ID the selected device expects, without the revision bits.

#include "app/App.h"
#include "families/pic18/Profile.h"

#include <cstdint>
#include <string>

namespace corvex::families::pic18 {

// "[DEVID1:0x" + id in 4 digits + " , " + "DEVID2:0x" + rev in 2 digits + "]".
std::string devidText(std::uint32_t id, std::uint32_t rev);

// Reads the device ID by the sheet's row and compares it: "OK" for the expected device, or for
// another one that the user chooses to go on with in the question box; "NG" for no chip, a reply
// without its end mark or within no bound, two 0xFF ID bytes where the sheet rejects them, or
// another device the user does not go on with (closing the box is Cancel). Sets
// run.identity.Devid_Text once an ID came that the check judges; the texts show it where the
// sheet says so.
std::string Device_ID_Check(App& app, const Profile& profile);

} // namespace corvex::families::pic18
