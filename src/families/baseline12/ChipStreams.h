#pragma once
// The streams through which the 12-bit modules read the chip back and write it, with the
// progress display while they run.

#include "families/baseline12/Profile.h"
#include "link/wire/ExchangeRun.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace corvex {
class App;
}

namespace corvex::families::baseline12 {

// Reads count words from the configuration word on with letters, the progress display on while
// it runs: the words without the end mark, or nullopt when they did not come whole.
std::optional<std::vector<std::uint8_t>> streamWords(App& app, std::string_view letters,
                                                     std::uint32_t count);

// Shows text, then streamWords: the words, or nullopt after the read failure text on the status
// line.
std::optional<std::vector<std::uint8_t>> readChip(App& app, std::string_view text,
                                                  std::string_view letters, std::uint32_t count);

// The program stream of the profile's letters: units, its words (program size plus the
// profile's writeCountExtra), each on the board's request. The progress display is off when it
// returns.
link::Outcome writeChip(App& app, const Profile& profile, std::span<const std::uint8_t> units);

} // namespace corvex::families::baseline12
