#pragma once
// The device ID keys the socket check expects, by device name as the device list shows it:
// bits 13 to 5 of the chip's device ID word, the revision bits left out. 0x1FF is the key of
// the devices without a device ID word, whose ID location reads as all ones.

#include <cstdint>
#include <optional>
#include <string_view>

namespace corvex::link {

// The key expected for deviceName (names compared exactly); nullopt for a device the table does
// not name, which passes without comparison.
std::optional<std::uint16_t> expectedSocketId(std::string_view deviceName);

// The key of a device ID word given as its high and low byte.
constexpr std::uint16_t socketIdKey(std::uint8_t high, std::uint8_t low) {
    return static_cast<std::uint16_t>(((high & 0x3F) << 8 | low) >> 5);
}

} // namespace corvex::link
