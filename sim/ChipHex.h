#pragma once
// A 14-bit chip written from an Intel HEX file, as a programmer would have left it: the test
// helper behind boardsim's --load, so that a read can be tried on a chip that holds a program.
// The file's byte address is twice the word address, low byte first; the configuration space
// lies at the chip's own base (0x2000, or 0x8000 on the enhanced midrange), the data EEPROM at
// 0x2100 (0xF000 on the enhanced midrange), one location a word, its low byte the data.

#include "sim/Chip.h"

#include <string>
#include <string_view>

namespace corvex::sim {

// Writes the records' words and EEPROM bytes into the chip (cells outside the chip, the
// device ID and the factory calibration are passed over). The empty text, or why the file cannot be
// read (the chip is then left as it was).
std::string loadHex(Chip& chip, std::string_view text);

} // namespace corvex::sim
