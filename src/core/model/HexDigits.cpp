#include "core/model/HexDigits.h"

#include <cctype>

namespace corvex {

namespace {

// Start of the last n characters of text, counting a UTF-8 sequence as one character the
// way the window texts count them.
std::size_t lastCharacters(std::string_view text, std::size_t n) {
    std::size_t pos = text.size();
    while (pos > 0 && n > 0) {
        --pos;
        if ((static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80)
            --n;
    }
    return pos;
}

// The value of a text that is exactly one hex digit, else 0.
int singleDigit(std::string_view text, bool lowerCase) {
    if (text.size() != 1)
        return 0;
    return hexDigitValue(text.front(), lowerCase).value_or(0);
}

} // namespace

} // namespace corvex

namespace corvex::Vb_common {

std::string Val_To_HexChar(std::int64_t value) {
    if (value < 0 || value > 15)
        return "0";
    return std::string(1, hexDigitChar(static_cast<unsigned>(value)));
}

std::int32_t HexStr_To_Val(std::string_view text) {
    const std::string padded = "000" + std::string(text);
    const std::string_view last = std::string_view(padded).substr(lastCharacters(padded, 4));
    std::int32_t value = 0;
    for (std::size_t i = 0; i < last.size();) {
        // A multi-byte character is one position of the four and counts 0.
        const auto c = static_cast<unsigned char>(last[i]);
        std::size_t length = 1;
        while (i + length < last.size() &&
               (static_cast<unsigned char>(last[i + length]) & 0xC0) == 0x80)
            ++length;
        const int digit =
            length == 1 ? hexDigitValue(static_cast<char>(std::toupper(c)), false).value_or(0) : 0;
        value = value * 16 + digit;
        i += length;
    }
    return value;
}

std::int32_t HexChar_To_Val(std::string_view text) {
    return singleDigit(text, false);
}

} // namespace corvex::Vb_common

namespace corvex::Module1 {

std::int16_t HexDigit_Value(std::string_view digit) {
    return static_cast<std::int16_t>(singleDigit(digit, true));
}

std::int32_t Hex4_Value(std::string_view d1, std::string_view d2, std::string_view d3,
                        std::string_view d4) {
    return HexDigit_Value(d1) * 4096 + HexDigit_Value(d2) * 256 + HexDigit_Value(d3) * 16 +
           HexDigit_Value(d4);
}

} // namespace corvex::Module1
