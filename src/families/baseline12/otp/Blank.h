#pragma once
// The blank check of the one-time-programmable PIC12C508/508A/509/509A/518/519 (module
// PIC12C5XXX): program memory checked by the board up to the calibration word in the last
// program word, then with the ID words; the configuration word read; results "OK" (blank),
// "NG" (written), "ER" (a reply that did not come whole) or "--" (not checked).

#include "families/baseline12/Profile.h"

#include <string>

namespace corvex {
class App;
}

namespace corvex::families::baseline12::otp {

// What the check found: pgm and cfg as above; cp "CP" for a code-protected configuration
// word, "--" for one that is not, empty when the configuration reply did not come whole.
// Calib_Word_Hi/Lo take the calibration word of a chip whose program memory is blank;
// calibrationRead says whether they did.
struct OtpBlankFindings {
    std::string pgm = "--";
    std::string cfg = "--";
    std::string cp;
    bool calibrationRead = false;
};
OtpBlankFindings Blank_Sequence(App& app, const Profile& profile);

// The chip's own calibration word, the last program word of its read stream, into
// Calib_Word_Hi/Lo; false, leaving them as they were, when the stream did not come whole.
bool readChipCalibration(App& app, const Profile& profile);

// The blank-check run: the report on the status line (and in a message box for a chip that is
// not blank) with the calibration word, a line in the operation log.
void Blank_All(App& app, const Profile& profile);

} // namespace corvex::families::baseline12::otp
