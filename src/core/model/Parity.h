#pragma once
// The two check bits that the "EPROM2" family carries in the top of each 14-bit word image.

#include <cstdint>

namespace corvex::Mod_MCU {

// Returns hi with bits 6 and 7 replaced by the check bits of the word (hi, lo): bit 6 makes
// the count of 1 bits over word bits 0, 2, ..., 14 even, bit 7 makes the count over word
// bits 1, 3, ..., 15 odd. The incoming bits 6 and 7 of hi do not count; lo is unchanged.
std::uint8_t Parity_Set(std::uint8_t hi, std::uint8_t lo);

} // namespace corvex::Mod_MCU
