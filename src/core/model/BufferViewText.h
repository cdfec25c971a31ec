#pragma once
// The texts of the two buffer views: the program-memory dump of "pgmmemory_temp.txt" and the
// EEPROM dump of "eepmemory_temp.txt". UTF-8, lines ended by LF; a byte without a shown
// character (below 32 or above 126) stands as "･" (U+FF65).

#include "core/model/PcBuffers.h"

#include <string>

namespace corvex {

// One line per 16 bytes of PGM_Buffer over 2 x PGM_SIZE_WORD bytes (a last line of fewer
// than 16 bytes is not shown): the address (byte index for keys beginning "18", else the word
// address) in six digits, ": ", eight cells and the character column. A cell is the word's
// two bytes in four digits, or with parityView "---" and the two check bits as one digit.
std::string programViewText(const PcBuffers& buffers, const BufferDevice& device, bool parityView);

enum class EepromLayout {
    TwoByte, // 12/14-bit: location k is the data byte EE_Buffer(2k + 1)
    OneByte, // PIC18: location k is EE_Buffer(k)
};

// One line per 16 locations (the last one may be shorter): the location in four digits, ":",
// a cell of two digits and a blank per location, and the character column. Without EEPROM
// the text is one empty line.
std::string eepromViewText(const PcBuffers& buffers, std::int32_t EEPROM_BYTE, EepromLayout layout);

} // namespace corvex
