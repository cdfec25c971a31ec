#pragma once
// The paced bulk reads of program memory and data EEPROM that the reads and the verifications
// of the 14-bit flash template share: the count of words or locations that fits the PC
// buffer, and the board's reply of two bytes a word or location and the end mark.

#include "link/wire/ExchangeRun.h"

#include <cstddef>

namespace corvex {
class App;
}

namespace corvex::families::midrange14 {

// The device's program words and EEPROM locations, as many as the PC buffers hold.
std::size_t programWords(const App& app);
std::size_t eepromLocations(const App& app);

// The board's reply for words of program memory or locations of the EEPROM, the progress bar
// shown meanwhile. Program memory may take as long as the board keeps sending; the EEPROM has
// 10 s in all.
link::Outcome programReply(App& app, std::size_t words);
link::Outcome eepromReply(App& app, std::size_t locations);

} // namespace corvex::families::midrange14
