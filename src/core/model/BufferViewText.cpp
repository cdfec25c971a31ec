#include "core/model/BufferViewText.h"

#include "core/model/ByteCharacters.h"
#include "core/model/HexDigits.h"
#include "device/model/PgmTypeTraits.h"

#include <algorithm>

namespace corvex {

namespace {

void putHex(std::string& out, std::uint32_t value, int digits) {
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out.push_back(hexDigitChar(value >> shift));
}

void putCharacter(std::string& out, std::uint8_t b) {
    appendByteCharacter(out, b, ByteCharacters::Printable);
}

} // namespace

std::string programViewText(const PcBuffers& buffers, const BufferDevice& device, bool parityView) {
    const bool byteAddresses = pgmtype::isPic18(device.PGM_TYPE);
    const bool bothCharacters = pgmtype::isPic18F(device.PGM_TYPE);
    const std::size_t lines = 2 * programWords(device) / 16;
    const auto& pgm = buffers.PGM_Buffer;
    std::string out;
    out.reserve(lines * 96);
    std::string column;
    for (std::size_t line = 0; line < lines; ++line) {
        putHex(out, static_cast<std::uint32_t>(byteAddresses ? 16 * line : 8 * line), 6);
        out += ": ";
        column.clear();
        for (std::size_t i = 16 * line; i < 16 * line + 16; i += 2) {
            const std::uint8_t b0 = pgm[i];
            const std::uint8_t b1 = pgm[i + 1];
            if (parityView) {
                out += "---";
                out.push_back(hexDigitChar((b0 & 0xC0) >> 6));
            } else {
                appendHexByte(out, b0);
                appendHexByte(out, b1);
            }
            out.push_back(' ');
            if (bothCharacters)
                putCharacter(column, b0);
            else
                column += NoCharacter;
            putCharacter(column, b1);
        }
        out += column;
        out.push_back('\n');
    }
    return out;
}

std::string eepromViewText(const PcBuffers& buffers, std::int32_t EEPROM_BYTE,
                           EepromLayout layout) {
    const std::size_t perLocation = layout == EepromLayout::TwoByte ? 2 : 1;
    const auto locations = static_cast<std::size_t>(std::clamp<std::int64_t>(
        EEPROM_BYTE, 0, static_cast<std::int64_t>(PcBuffers::EeBytes / perLocation)));
    std::string out;
    out.reserve(locations * 5 + 16);
    std::string column;
    for (std::size_t k = 0; k < locations; ++k) {
        if (k % 16 == 0) {
            if (k > 0) {
                out += column;
                out.push_back('\n');
                column.clear();
            }
            putHex(out, static_cast<std::uint32_t>(k), 4);
            out.push_back(':');
        }
        const std::uint8_t b = buffers.EE_Buffer[perLocation * k + perLocation - 1];
        appendHexByte(out, b);
        out.push_back(' ');
        putCharacter(column, b);
    }
    out += column;
    out.push_back('\n');
    return out;
}

} // namespace corvex
