#pragma once
// The calibration word of the PIC12F683 as its selectors show it: BOD bits 2-0, POR bits 4-3
// and the oscillator trim FCAL in bits 12-6 as sign (bit 12) and magnitude (bits 11-6). The
// selectors only display the chip's word; the program never writes it.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvex::families::midrange14 {

// "0  Reserved", "1  (最小値)" ... "7  (最大値)".
std::span<const std::string_view> bodItems();
// "0  (最小値)" ... "3  (最大値)".
std::span<const std::string_view> porItems();
// 128 items, item k the number k - 64: "-64 (最小値)" ... "0 (中央値)" ... "63 (最代値)".
std::vector<std::string> signedFcalItems();

// The items selected at set-up: the largest of each list.
inline constexpr int kBodDefault = 7;
inline constexpr int kPorDefault = 3;
inline constexpr int kSignedFcalDefault = 127;

// The item of each selector that shows the word's field.
struct SignMagnitudeItems {
    int bod;
    int por;
    int fcal;
};

constexpr SignMagnitudeItems signMagnitudeItemsOf(std::uint16_t word) {
    const int magnitude = (word >> 6) & 0x3F;
    return {
        .bod = word & 0x7,
        .por = (word >> 3) & 0x3,
        .fcal = (word & 0x1000) != 0 ? 64 - magnitude : 64 + magnitude,
    };
}

} // namespace corvex::families::midrange14
