#pragma once
// The EEPROM editor's data: its working copy of the data EEPROM, one byte per location, the
// rows of its grid and the values its three editors make of what the user types.

#include "core/model/BufferViewText.h"
#include "core/model/ByteCharacters.h"
#include "core/model/PcBuffers.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvex {

// The data bytes of the EEPROM_BYTE locations from EE_Buffer, as many as the buffer holds in
// that layout (1024 two-byte locations, 2048 one-byte ones).
std::vector<std::uint8_t> eepromEditCopy(const PcBuffers& buffers, std::int32_t EEPROM_BYTE,
                                         EepromLayout layout);

// Puts the working copy back into EE_Buffer; the high bytes of two-byte locations stay.
void putEepromEditCopy(PcBuffers& buffers, std::span<const std::uint8_t> copy, EepromLayout layout);

// Grid rows below the header: one per full 16 bytes.
int eepromGridRows(std::size_t bytes);

// Row r of the grid (counted from 1) as its cells separated by Tab: "0x" and the row's first
// address in six digits, the 16 bytes as "0x41", and the 16 characters by the rule.
std::string eepromGridRow(std::span<const std::uint8_t> bytes, int row, ByteCharacters rule);

// The 16 characters of row r (counted from 1) by the rule.
std::string eepromRowCharacters(std::span<const std::uint8_t> bytes, int row, ByteCharacters rule);

// "0x" and the byte's two upper-case hexadecimal digits.
std::string eepromCellText(std::uint8_t b);

// What the decimal box makes of its text: the byte, when there is one, and whether the box is
// rewritten to "255" (a value above 255, or a text that is no number). A negative value gives
// no byte and leaves the box as typed.
struct DecimalEdit {
    std::optional<std::uint8_t> byte;
    bool showsMaximum = false;
};
DecimalEdit decimalEdit(std::string_view text);

// What the hexadecimal box makes of its text: the last four characters read as hexadecimal
// digits, any other character counting 0; nothing when that is more than a byte.
std::optional<std::uint8_t> hexEdit(std::string_view text);

// The byte of the eight bit boxes, bit k ticked in element k.
std::uint8_t bitsEdit(std::span<const bool, 8> ticked);

} // namespace corvex
