#pragma once
// The codes of the overwrite search: what the four boxes hold, and which of them a program
// word can take by programming alone. Programming turns bits from 1 to 0 and never back, so
// a word can be overwritten with a code when every bit that is 1 in the code is 1 in the word.

#include <array>
#include <cstdint>
#include <string>

namespace corvex::tools {

struct SearchCode {
    std::string text;       // the box's text, upper-cased; empty: the box takes no part
    std::int32_t value = 0; // the code; -1 for a text that is not hexadecimal
};
using SearchCodes = std::array<SearchCode, 4>;

// The codes of the four boxes: an empty box gives 0, any other the hexadecimal value of its
// text ("3FFF" 0x3FFF, "a5" 0xA5), -1 when a character is no hexadecimal digit.
SearchCodes readSearchCodes(const std::array<std::string, 4>& boxes);

// What the listing line of a word says about the codes.
struct OverwriteMark {
    std::string Changeable_Mark; // "changeable " or empty
    std::string Matched_Codes;   // the texts of the boxes whose codes fit, each with a blank
    bool changeable() const { return !Changeable_Mark.empty(); }
};

// The codes word can take, boxes 1 to 4 in order; empty boxes are skipped.
OverwriteMark overwriteMark(std::int32_t word, const SearchCodes& codes);

} // namespace corvex::tools
