#pragma once
// The board's vocabulary: bytes on the wire and time on the caller's clock.

#include <chrono>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace corvex::sim {

using Bytes = std::vector<std::uint8_t>;

// Time as the caller counts it. The board has no clock of its own: every call that moves it on
// says what time it is, so a test on a virtual clock runs instantly and the same every time.
using Micros = std::chrono::microseconds;

// The board's end mark and the PC's acknowledgement.
inline constexpr std::uint8_t kEndMark = '@';

inline Bytes bytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// A count or address as the board receives it: most significant byte first.
inline std::uint32_t bigEndian(std::span<const std::uint8_t> bytes) {
    std::uint32_t value = 0;
    for (std::uint8_t b : bytes)
        value = (value << 8) | b;
    return value;
}

// A word as the board sends it: high byte first.
inline void appendWord(Bytes& out, std::uint16_t word) {
    out.push_back(static_cast<std::uint8_t>(word >> 8));
    out.push_back(static_cast<std::uint8_t>(word & 0xFF));
}

} // namespace corvex::sim
