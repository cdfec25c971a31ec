#pragma once
// Words of a device6.ini line, with the first "=" a word of its own.

#include <array>
#include <string>
#include <string_view>

namespace corvex::Vb_common {

// Room for 65 words; a line with more keeps the first 65 and drops the rest.
using SplitWords = std::array<std::string, 65>;

// The words of text, separated by runs of blanks (tabs are not separators), with its first
// "=" split off as a word; entries after the last word are empty.
SplitWords Equal_Split(std::string_view text);

} // namespace corvex::Vb_common
