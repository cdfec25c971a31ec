#pragma once
// Configuration words from their CONFIGn rows and option rows, and the rebuild of a word from
// the settings chosen in its grid.

#include "device/model/DeviceDescription.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corvex {

// The four values of a CONFIGn row: default, first mask, option bits, xor mask.
struct ConfigRowValues {
    std::int32_t value = 0, mask = 0, option = 0, xorMask = 0;
};

// One option row of a grid as the user sees it: option name (column 0) and chosen setting
// (column 1, empty when none).
struct GridChoice {
    std::string option;
    std::string setting;
};

namespace Mod_HFGrid {

// Applies configuration row values to word n (1 to 7): default and value from the row, the
// mask made (mask Xor xor mask), and unless the word came from a chip the value narrowed to
// (mask And value) Or option bits.
void CFG_Row_Set(ConfigWords& config, int n, const ConfigRowValues& row);

// The value of word i rebuilt from the grid's choices, in grid order. A word that did not come
// from a chip starts afresh from (mask And xor mask) Or option bits; each chosen setting then
// clears the bits its option row says (value Or (mask Xor xor mask)). Rows are matched by
// option and setting name from the last match on, as the grid was built in section order.
std::int32_t CFG_Word_Rebuild(const ConfigWords& config, int i, const DeviceSectionTable& section,
                              const std::vector<GridChoice>& grid);

} // namespace Mod_HFGrid

// The bytes of a configuration word in the 12/14-bit configuration image: word n at bytes
// 12 + 2n (bits 8 to 15) and 13 + 2n (bits 0 to 7). "EPROM2" parts keep bits 7 and 6 of word
// 1's high byte set.
struct ImageBytes {
    std::uint8_t high = 0, low = 0;
};
ImageBytes configImageBytes(std::int32_t word, int n, const std::string& PGM_TYPE);

} // namespace corvex
