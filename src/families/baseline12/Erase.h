#pragma once
// The erases of the 12-bit flash modules: the board's bulk erase, which also releases code
// protection; the chip erase of the extended window, which on the PIC10F200 group keeps the
// OSCCAL word and its backup across it; the program-memory erase, which refuses a protected
// chip.

#include "families/baseline12/Profile.h"

#include <string>

namespace corvex {
class App;
}

namespace corvex::families::baseline12 {

// Checks the board, then has it bulk-erase the chip: "BLANK" when it reports the erase done,
// "ERROR" when it does not, when it does not answer within 3 s or when the board check fails.
std::string Bulk_Erase(App& app, const Profile& profile);

// Locks the operation controls; on the calibrated parts reads both calibration words first
// (a read that fails stops the erase) and writes them back after the bulk erase; reports the
// outcome on the status line; unlocks.
void Chip_Erase(App& app, const Profile& profile);

// "DEVICE PROTECTED. " for a code-protected chip, else the chip erase.
void Erase_PGM(App& app, const Profile& profile);

} // namespace corvex::families::baseline12
