#pragma once
// Hexadecimal digits of the modules Vb_common and Module1. Some accept lower-case digits and
// some do not; each says which.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvex {

// The upper-case hexadecimal digit of the low four bits of value.
constexpr char hexDigitChar(unsigned value) {
    return "0123456789ABCDEF"[value & 0x0F];
}

// Appends the two upper-case hexadecimal digits of b.
inline void appendHexByte(std::string& out, std::uint8_t b) {
    out.push_back(hexDigitChar(b >> 4u));
    out.push_back(hexDigitChar(b));
}

// The four upper-case hexadecimal digits of the low 16 bits of value, leading zeros kept.
inline std::string hex4Digits(std::uint32_t value) {
    std::string out;
    appendHexByte(out, static_cast<std::uint8_t>(value >> 8u));
    appendHexByte(out, static_cast<std::uint8_t>(value));
    return out;
}

// The upper-case hexadecimal digits of value without leading zeros ("0" for 0).
inline std::string hexWithoutZeros(std::uint32_t value) {
    std::string digits;
    do {
        digits.insert(digits.begin(), hexDigitChar(value));
        value >>= 4u;
    } while (value != 0);
    return digits;
}

// The value of one hexadecimal digit; lower-case letters count only when lowerCase is set.
// Inline: a HEX file's reader looks at every digit of the file with it.
constexpr std::optional<int> hexDigitValue(char c, bool lowerCase) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (lowerCase && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return std::nullopt;
}

// The value of one to maxDigits hexadecimal digits (lower-case letters as for hexDigitValue);
// nullopt for an empty or longer text or one with any other character. Constant: the device
// table reads its numbers with it when the program is compiled.
constexpr std::optional<std::uint32_t> hexNumber(std::string_view text, std::size_t maxDigits,
                                                 bool lowerCase) {
    if (text.empty() || text.size() > maxDigits)
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : text) {
        const std::optional<int> digit = hexDigitValue(c, lowerCase);
        if (!digit)
            return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(*digit);
    }
    return value;
}

} // namespace corvex

namespace corvex::Vb_common {

// "0" to "9", "A" to "F" for 0 to 15; "0" for any other value.
std::string Val_To_HexChar(std::int64_t value);

// The last four characters of "000" + text, upper-cased, read as hex digits (a character
// that is no digit counts 0): 0 to 65535. The empty text gives 0.
std::int32_t HexStr_To_Val(std::string_view text);

// "0" to "9", "A" to "F" (upper case only) give 0 to 15; any other text gives 0.
std::int32_t HexChar_To_Val(std::string_view text);

} // namespace corvex::Vb_common

namespace corvex::Module1 {

// A hex digit text ("0" to "9", "A" to "F", "a" to "f") as its value; any other text 0.
std::int16_t HexDigit_Value(std::string_view digit);

// d1 * 4096 + d2 * 256 + d3 * 16 + d4 of four hex digit texts, each read by HexDigit_Value.
std::int32_t Hex4_Value(std::string_view d1, std::string_view d2, std::string_view d3,
                        std::string_view d4);

} // namespace corvex::Module1
