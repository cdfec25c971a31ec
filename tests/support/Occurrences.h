#pragma once
// How often a part occurs in a text (overlapping occurrences too): requests in a transcript,
// difference lines in a view.

#include <cstddef>
#include <string_view>

namespace corvex::test {

inline std::size_t occurrences(std::string_view text, std::string_view part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + 1))
        ++n;
    return n;
}

} // namespace corvex::test
