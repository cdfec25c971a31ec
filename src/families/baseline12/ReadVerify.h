#pragma once
// Reading a 12-bit chip back: the whole chip into the PC buffers, and the verification
// of the chip against them (configuration word first, program memory and ID words unless the
// chip is code-protected).

#include "families/baseline12/Profile.h"

#include <cstdint>
#include <string>

namespace corvex {
class App;
}

namespace corvex::families::baseline12 {

// Configuration word, program memory, ID words and, on the calibrated parts, the OSCCAL and
// backup OSCCAL words into the buffers and the panel; whether the chip is erased or
// protected; a line in the operation log.
void Read_All(App& app, const Profile& profile);

// The verification run: the result on the status line, a message box on an error, a line in
// the operation log unless the chip is protected.
void Verify_All(App& app, const Profile& profile);

// The configuration word against CFG_Image: result the profile's word for a match or a
// difference; CP_Status and Verify_CFG_Text from a well-formed reply. answered is false when
// the reply was not one: nothing is then known of the chip's protection.
struct ConfigVerified {
    std::string result;
    bool answered = false;
};
ConfigVerified Verify_CFG(App& app, const Profile& profile);

// The first part of the extra text of the verify's result, naming the last program word
// (programWords − 1) whose word follows it: the calibration address on the calibrated parts,
// the reset vector at its own address on the others.
std::string lastWordText(const Profile& profile, std::uint32_t programWords);

// Program memory and ID words against PGM_Buffer and CFG_Image, the differences listed in
// the program-memory view: the profile's word for a match or a difference.
std::string Verify_PGM(App& app, const Profile& profile);

} // namespace corvex::families::baseline12
