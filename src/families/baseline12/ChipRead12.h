#pragma once
// The stream read through which the 12-bit flash modules read the chip back, with its text on
// the status line and the progress display while it runs.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace corvex {
class App;
}

namespace corvex::baseline12 {

// Shows text, then reads count words from the configuration word on with letters: the words
// without the end mark, or nullopt after the read failure text on the status line.
std::optional<std::vector<std::uint8_t>> readChip(App& app, std::string_view text,
                                                  std::string_view letters, std::uint32_t count);

} // namespace corvex::baseline12
