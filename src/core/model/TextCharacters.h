#pragma once
// A text as the windows count it: in characters (Unicode code points), not bytes. A byte that
// is not part of well-formed UTF-8 counts as one character of its own.

#include <string>
#include <string_view>
#include <vector>

namespace corvex {

// The characters of text in order, each as its UTF-8 bytes.
std::vector<std::string> textCharacters(std::string_view text);

// The characters joined again.
std::string joinCharacters(const std::vector<std::string>& characters);

} // namespace corvex
