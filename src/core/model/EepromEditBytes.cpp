#include "core/model/EepromEditBytes.h"

#include "core/model/DecimalText.h"
#include "core/model/HexDigits.h"

#include <algorithm>

namespace corvex {

namespace {

constexpr std::size_t RowBytes = 16;

std::size_t perLocation(EepromLayout layout) {
    return layout == EepromLayout::TwoByte ? 2 : 1;
}

} // namespace

std::vector<std::uint8_t> eepromEditCopy(const PcBuffers& buffers, std::int32_t EEPROM_BYTE,
                                         EepromLayout layout) {
    const std::size_t step = perLocation(layout);
    const auto locations = static_cast<std::size_t>(std::clamp<std::int64_t>(
        EEPROM_BYTE, 0, static_cast<std::int64_t>(PcBuffers::EeBytes / step)));
    std::vector<std::uint8_t> copy(locations);
    for (std::size_t k = 0; k < locations; ++k)
        copy[k] = buffers.EE_Buffer[step * k + step - 1];
    return copy;
}

void putEepromEditCopy(PcBuffers& buffers, std::span<const std::uint8_t> copy,
                       EepromLayout layout) {
    const std::size_t step = perLocation(layout);
    const std::size_t locations = std::min(copy.size(), PcBuffers::EeBytes / step);
    for (std::size_t k = 0; k < locations; ++k)
        buffers.EE_Buffer[step * k + step - 1] = copy[k];
}

int eepromGridRows(std::size_t bytes) {
    return static_cast<int>(bytes / RowBytes);
}

std::string eepromCellText(std::uint8_t b) {
    std::string text = "0x";
    appendHexByte(text, b);
    return text;
}

std::string eepromRowCharacters(std::span<const std::uint8_t> bytes, int row, ByteCharacters rule) {
    std::string characters;
    const std::size_t first = RowBytes * static_cast<std::size_t>(row - 1);
    for (std::size_t a = first; a < first + RowBytes && a < bytes.size(); ++a)
        appendByteCharacter(characters, bytes[a], rule);
    return characters;
}

std::string eepromGridRow(std::span<const std::uint8_t> bytes, int row, ByteCharacters rule) {
    const auto first = static_cast<std::uint32_t>(RowBytes * static_cast<std::size_t>(row - 1));
    std::string text = "0x";
    for (int shift = 20; shift >= 0; shift -= 4)
        text.push_back(hexDigitChar(first >> shift));
    text.push_back('\t');
    for (std::size_t a = first; a < first + RowBytes && a < bytes.size(); ++a) {
        text += eepromCellText(bytes[a]);
        text.push_back('\t');
    }
    return text + eepromRowCharacters(bytes, row, rule);
}

DecimalEdit decimalEdit(std::string_view text) {
    const std::optional<double> value = decimalValue(text);
    if (!value || roundHalfEven(*value) > 255)
        return {.byte = 255, .showsMaximum = true};
    const double rounded = roundHalfEven(*value);
    if (rounded < 0)
        return {};
    return {.byte = static_cast<std::uint8_t>(rounded)};
}

std::optional<std::uint8_t> hexEdit(std::string_view text) {
    const std::int32_t value = Vb_common::HexStr_To_Val(text);
    if (value > 0xFF)
        return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

std::uint8_t bitsEdit(std::span<const bool, 8> ticked) {
    unsigned b = 0;
    for (unsigned k = 0; k < 8; ++k)
        if (ticked[k])
            b |= 1u << k;
    return static_cast<std::uint8_t>(b);
}

} // namespace corvex
