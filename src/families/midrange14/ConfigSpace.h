#pragma once
// The configuration-space procedures of the 14-bit flash template: the device check, and the
// read, blank check, verification and write of the ID words, the configuration word and the
// calibration words. Each returns its step result; the code-protect state they find goes to
// App's run state (CP_Status).

#include "families/midrange14/Profile.h"

#include <string>

namespace corvex {
class App;
}

namespace corvex::families::midrange14 {

// The sheet's chip check. A device check: "OK" when the chip is the device shown in
// Combo_device, or the user goes on despite a mismatch. A module check: "OK" only for the
// board's firmware module the sheet serves. "NG" when the operation is to stop; the status
// line (and a box for another chip or module) says why.
std::string Device_ID_Check(App& app, const Profile& profile);

// Reads configuration space into CFG_Image and shows it: ID boxes, device ID and revision,
// configuration word, checksum, calibration selectors and grids. "OK" or "NG"; CP_Status ""
// or "CP", unchanged when the read fails. Sets CFG_Read_Flag first, whatever follows.
std::string Read_CFG(App& app, const Profile& profile);

// "YB" when the ID words and the configuration word are erased, "NB" when not, "ER" when the
// reply did not come whole; CP_Status "--" or "CP", unchanged on "ER".
std::string Blank_CFG(App& app, const Profile& profile);

// ID words (whole, or their low digits, as the sheet says), configuration word and, unless
// the chip keeps its own calibration data, calibration word 1 against CFG_Image. "OK" or
// "NG"; CP_Status "--" or "CP" from the bytes received.
std::string Verify_CFG(App& app, const Profile& profile);

// Writes the ID words (from the ID boxes, or from CFG_Image, as the sheet says), the
// configuration word from CFG_Image and, unless the chip keeps its own calibration data, the
// calibration words from the selectors. "OK" only
// when the board took every word and closed with "@".
std::string Write_CFG(App& app, const Profile& profile);

} // namespace corvex::families::midrange14
