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
    // A line is put together in place and appended whole: the address, ": ", eight cells of
    // four characters and a blank, and sixteen characters of at most three bytes each.
    constexpr std::size_t Cells = 8, CellsStart = 8, ColumnStart = CellsStart + 5 * Cells;
    char line[ColumnStart + 16 * NoCharacter.size() + 1];
    std::string out;
    out.reserve(lines * (ColumnStart + 17));
    for (std::size_t l = 0; l < lines; ++l) {
        const auto address = static_cast<std::uint32_t>(byteAddresses ? 16 * l : 8 * l);
        for (int d = 0; d < 6; ++d)
            line[d] = hexDigitChar(address >> (4 * (5 - d)));
        line[6] = ':';
        line[7] = ' ';
        char* column = line + ColumnStart;
        auto putNoCharacter = [&] {
            column = std::copy(NoCharacter.begin(), NoCharacter.end(), column);
        };
        auto putByte = [&](std::uint8_t b) {
            if (printableByte(b))
                *column++ = static_cast<char>(b);
            else
                putNoCharacter();
        };
        for (std::size_t c = 0; c < Cells; ++c) {
            const std::uint8_t b0 = pgm[16 * l + 2 * c];
            const std::uint8_t b1 = pgm[16 * l + 2 * c + 1];
            char* cell = line + CellsStart + 5 * c;
            if (parityView) {
                cell[0] = cell[1] = cell[2] = '-';
                cell[3] = hexDigitChar((b0 & 0xC0) >> 6);
            } else {
                cell[0] = hexDigitChar(b0 >> 4);
                cell[1] = hexDigitChar(b0);
                cell[2] = hexDigitChar(b1 >> 4);
                cell[3] = hexDigitChar(b1);
            }
            cell[4] = ' ';
            if (bothCharacters)
                putByte(b0);
            else
                putNoCharacter();
            putByte(b1);
        }
        *column++ = '\n';
        out.append(line, column);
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
