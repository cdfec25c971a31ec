#pragma once
// The device check of the 14-bit flash families: the device ID word from the chip's
// configuration space against the device chosen on the main window. A mismatch asks whether
// to go on; an ID word below 32 means no chip sits properly in the socket.

#include "families/FamilyModule.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace corvex {
class App;
}

namespace corvex::families::midrange14 {

// A device name and its device field (bits 13-5 of the device ID word).
using DeviceIdField = DeviceId;

// The device field of the ID word whose bytes are high and low: bits 13-5.
constexpr unsigned deviceFieldOf(std::uint8_t high, std::uint8_t low) {
    return ((high & 0x3Fu) << 8 | low) >> 5;
}

// "OK" when the chip is the device shown in Combo_device, or the user goes on despite a
// mismatch; "NG" when the operation is to stop. The status line says why.
std::string deviceIdCheck(App& app, std::span<const DeviceIdField> fields);

} // namespace corvex::families::midrange14
