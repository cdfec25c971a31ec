#pragma once
// Program memory of the older PIC18 design: the reads and the verification in the sheet's
// frame (8 KiB blocks, or 16-byte chunks of the whole memory), the board's own blank check and
// the write in 8-byte groups taken across the blocks. Each returns its step's result.

#include "app/App.h"
#include "families/pic18/older/Profile.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace corvex::families::pic18::older {

// The 8 KiB blocks of a program memory of words words: every block the memory reaches, the
// last one also when the memory ends inside it.
std::size_t programBlocks(std::size_t words);

// "OK"; "NG" when the reply did not come whole.
std::string Read_PGM(App& app, const Profile& profile);
// "OK"; "NG" for a word that differs or a reply that did not come whole.
std::string Verify_PGM(App& app, const Profile& profile);
// "OK" blank, "NG" written, "ER" when the board's answer did not come whole.
std::string Blank_PGM(App& app, const Profile& profile);
// "OK" once the board has closed the groups with "@", else "NG".
std::string Write_PGM(App& app, const Profile& profile);

} // namespace corvex::families::pic18::older
