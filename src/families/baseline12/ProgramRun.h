#pragma once
// The programming run of a 12-bit flash module: blank checks and, for a chip they find
// written, the overwrite question; the calibration words kept (PIC10F200 group), the ID words
// from the panel, the bulk erase, the program stream at the board's requests, the read-back
// and comparison, and the final configuration word; one English result line.

#include "families/baseline12/Profile.h"

#include <string>
#include <string_view>

namespace corvex {
class App;
}

namespace corvex::families::baseline12 {

// The whole run, as the program button starts it.
void Program_All(App& app, const Profile& profile);

// ID word k = 0x0FF0 | the value of the (k + 1)-th hex digit of Text_ID, into CFG_Image.
void ID_Buffer_Set(App& app);

// The program stream after the bulk erase whose result is erased: "WRITTEN" or "ERROR".
std::string Write_PGM(App& app, const Profile& profile, std::string_view erased);
// Reads the chip back and compares it with the buffers: "WRITTEN" or "ERROR".
std::string Verify_PGM_Written(App& app, const Profile& profile);
// The final configuration word: "ERROR" when it did not go in; else "WRITTEN" for the board's
// word write, and held (the configuration word's result so far) for the one-word stream, whose
// closing "@" is all the board says of it.
std::string Write_CFG(App& app, const Profile& profile, std::string_view held);

} // namespace corvex::families::baseline12
