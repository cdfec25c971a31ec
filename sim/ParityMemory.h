#pragma once
// The PIC16C715's parity memory as the board's blank check "b" "S" reads it: 16-bit words, the two
// check bits above the 14 data bits.

#include <cstdint>

namespace corvex::sim {

// No chip has more words than this; a count made of stray bytes must not keep the board
// walking for ever.
inline constexpr std::uint32_t kMaxWalkWords = 1u << 20;

// An erased cell reads all ones; a programmed one carries its check bits: bit 14 makes the
// count of ones over the even-numbered bits even, bit 15 the count over the odd-numbered
// bits odd.
constexpr std::uint16_t withCheckBits(std::uint16_t word) {
    if (word == 0x3FFF)
        return 0xFFFF;
    unsigned even = 0;
    unsigned odd = 0;
    for (unsigned bit = 0; bit < 14; ++bit)
        ((bit % 2 == 0) ? even : odd) += (word >> bit) & 1u;
    std::uint16_t marks = 0;
    if (even % 2 == 1)
        marks |= 0x4000;
    if (odd % 2 == 0)
        marks |= 0x8000;
    return static_cast<std::uint16_t>(word | marks);
}

} // namespace corvex::sim
