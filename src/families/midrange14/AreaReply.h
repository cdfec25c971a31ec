#pragma once
// The paced bulk reads of program memory and data EEPROM that the reads and the verifications
// of the 14-bit flash template share: the count of words or locations that fits the PC
// buffer, and the board's reply of two bytes a word or location and the end mark.

#include "families/midrange14/Profile.h"
#include "link/wire/ExchangeRun.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace corvex {
class App;
}

namespace corvex::families::midrange14 {

// The device's program words and EEPROM locations, as many as the PC buffers hold.
std::size_t programWords(const App& app);
std::size_t eepromLocations(const App& app);

// The board's reply for words of program memory or locations of the EEPROM, the progress bar
// shown meanwhile. Program memory comes in the sheet's read frame: the whole reply, which may
// take as long as the board keeps sending, or chunks (their bytes only, the end mark checked;
// after a failure the chunks taken), each within 3 s of the one before. The EEPROM comes
// whole, in 10 s.
link::Outcome programReply(App& app, const Profile& sheet, std::size_t words);
link::Outcome eepromReply(App& app, const Profile& sheet, std::size_t locations);

// Folds the high and the low bytes of the first count words of a whole reply into the
// accumulators.
constexpr void foldWords(std::span<const std::uint8_t> reply, std::size_t count,
                         std::int32_t& andHi, std::int32_t& andLo) {
    for (std::size_t i = 0; i < 2 * count; i += 2) {
        andHi &= reply[i];
        andLo &= reply[i + 1];
    }
}

// Copies count words of a whole reply into buffer, folding their high and low bytes into the
// two accumulators.
inline void takeWords(std::span<std::uint8_t> buffer, std::span<const std::uint8_t> reply,
                      std::size_t count, std::int32_t& andHi, std::int32_t& andLo) {
    std::copy_n(reply.begin(), 2 * count, buffer.begin());
    foldWords(reply, count, andHi, andLo);
}

} // namespace corvex::families::midrange14
