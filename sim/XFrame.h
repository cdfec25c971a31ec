#pragma once
// The PIC18 exchanges: "X", the command letters, then a 3-byte address value and a 3-byte
// count, each most significant byte first. The address value is the first address plus one
// (0x000001 for program memory and the EEPROM from 0, 0x200001 for the ID bytes, 0x300001 for
// the configuration bytes, 0x3FFFFF for the two device ID bytes at 0x3FFFFE).

#include <cstdint>

namespace corvex::sim {

inline constexpr std::uint32_t xFrameAddress(std::uint32_t value) {
    return value - 1;
}

} // namespace corvex::sim
