#include "core/model/Parity.h"

#include <bit>

namespace corvex::Mod_MCU {

std::uint8_t Parity_Set(std::uint8_t hi, std::uint8_t lo) {
    hi &= 0x3F;
    const unsigned word = static_cast<unsigned>(hi) << 8 | lo;
    const int even = std::popcount(word & 0x1555u); // word bits 0, 2, ..., 12
    const int odd = std::popcount(word & 0x2AAAu);  // word bits 1, 3, ..., 13
    std::uint8_t mark = 0;
    if (even & 1)
        mark |= 0x40;
    if ((odd & 1) == 0)
        mark |= 0x80;
    return static_cast<std::uint8_t>(hi | mark);
}

} // namespace corvex::Mod_MCU
