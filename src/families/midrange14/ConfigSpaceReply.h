#pragma once
// Reading a configuration-space reply of the 14-bit flash template: word n is bytes 2n (high)
// and 2n + 1 (low). Only replies that came whole are read, so every index is inside.

#include "families/midrange14/Profile.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace corvex::families::midrange14 {

inline constexpr std::size_t kIdWords = 4;
inline constexpr std::size_t kDeviceIdWord = 6;
inline constexpr std::size_t kConfigWord = 7;

constexpr unsigned wordAt(std::span<const std::uint8_t> bytes, std::size_t n) {
    return static_cast<unsigned>(bytes[2 * n] << 8 | bytes[2 * n + 1]);
}

// Code protection: a bit the device description's CP mask has set is clear in the
// configuration word, of which the low 14 bits count.
constexpr bool codeProtected(std::span<const std::uint8_t> reply, std::int32_t cp) {
    const auto mask = static_cast<unsigned>(cp);
    return (wordAt(reply, kConfigWord) & 0x3FFFu & mask) != mask;
}

// The calibration words where the sheet's layout has them, among the first `read` words of
// the reply; none when the reply does not hold them all.
inline std::vector<std::uint16_t> calibrationWordsOf(std::span<const std::uint8_t> reply,
                                                     const ConfigLayout& layout, std::size_t read) {
    std::vector<std::uint16_t> words;
    const std::size_t first = layout.firstCalibrationWord;
    const std::size_t end = first + layout.calibrationWords;
    if (end > read || reply.size() < 2 * end)
        return words;
    for (std::size_t n = first; n < end; ++n)
        words.push_back(static_cast<std::uint16_t>(wordAt(reply, n)));
    return words;
}

struct WordAnds {
    std::uint8_t high = 0x3F;
    std::uint8_t low = 0xFF;
};

// The AND of the high and of the low bytes of the ID words and of words 7 to last - 1 (the
// configuration word and the calibration words up to last).
constexpr WordAnds andsOf(std::span<const std::uint8_t> reply, std::size_t last) {
    WordAnds ands;
    for (std::size_t n = 0; n < last; ++n) {
        if (n >= kIdWords && n < kConfigWord)
            continue;
        ands.high &= reply[2 * n];
        ands.low &= reply[2 * n + 1];
    }
    return ands;
}

} // namespace corvex::families::midrange14
