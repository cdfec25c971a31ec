#include "core/model/SerialValue.h"

#include "core/model/DecimalText.h"
#include "core/model/HexDigits.h"

#include <cmath>
#include <limits>

namespace corvex {

namespace {

constexpr FixedPoint Largest = std::numeric_limits<FixedPoint>::max();
constexpr FixedPoint Smallest = std::numeric_limits<FixedPoint>::min();

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The plain form "[-]digits[.digits]" read exactly; nothing for any other form or a value
// beyond the range.
std::optional<FixedPoint> plainFixedPoint(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    for (std::string_view part : {whole, fraction})
        for (char c : part)
            if (!isDigit(c))
                return std::nullopt;
    // Magnitudes in unsigned arithmetic, so that the smallest value is read too.
    constexpr std::uint64_t Limit = static_cast<std::uint64_t>(Largest) + 1;
    std::uint64_t magnitude = 0;
    for (char c : whole) {
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        if (magnitude > Limit / FixedPointOne)
            return std::nullopt;
    }
    magnitude *= FixedPointOne;
    std::uint64_t places = 0;
    for (std::size_t k = 0; k < 4; ++k)
        places =
            places * 10 + (k < fraction.size() ? static_cast<std::uint64_t>(fraction[k] - '0') : 0);
    magnitude += places;
    // The fifth place and after decide the rounding, halves to the even one.
    if (fraction.size() > 4) {
        const std::string_view rest = fraction.substr(4);
        const bool aboveHalf = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) !=
                                                                       std::string_view::npos);
        const bool half = rest[0] == '5' && !aboveHalf;
        if (aboveHalf || (half && magnitude % 2 == 1))
            ++magnitude;
    }
    if (magnitude > Limit || (!negative && magnitude == Limit))
        return std::nullopt;
    if (negative)
        return magnitude == Limit ? Smallest : -static_cast<FixedPoint>(magnitude);
    return static_cast<FixedPoint>(magnitude);
}

std::string upperHex(std::uint64_t value) {
    std::string digits;
    do {
        digits.insert(digits.begin(), hexDigitChar(static_cast<unsigned>(value & 0xF)));
        value >>= 4;
    } while (value != 0);
    return digits;
}

} // namespace

std::optional<FixedPoint> fixedPointValue(std::string_view text) {
    text = trimmed(text);
    if (const auto exact = plainFixedPoint(text))
        return exact;
    // Other forms of a number (an exponent) go through a double.
    const std::optional<double> value = decimalValue(text);
    if (!value)
        return std::nullopt;
    const double scaled = roundHalfEven(*value * FixedPointOne);
    // 2^63 is the first double beyond the range.
    if (!(scaled >= -9223372036854775808.0 && scaled < 9223372036854775808.0))
        return std::nullopt;
    return static_cast<FixedPoint>(scaled);
}

std::string fixedPointText(FixedPoint value) {
    const bool negative = value < 0;
    // The magnitude in unsigned arithmetic, so that the smallest value is written too.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / FixedPointOne);
    std::uint64_t places = magnitude % FixedPointOne;
    if (places != 0) {
        std::string fraction = std::to_string(places + FixedPointOne).substr(1);
        fraction.erase(fraction.find_last_not_of('0') + 1);
        text += "." + fraction;
    }
    return text;
}

std::int64_t fixedPointInteger(FixedPoint value) {
    std::int64_t whole = value / FixedPointOne;
    const std::int64_t rest = value % FixedPointOne; // the sign of value
    const std::int64_t twice = 2 * (rest < 0 ? -rest : rest);
    if (twice > FixedPointOne || (twice == FixedPointOne && whole % 2 != 0))
        whole += rest < 0 ? -1 : 1;
    return whole;
}

std::optional<FixedPoint> fixedPointSum(FixedPoint a, FixedPoint b) {
    FixedPoint sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return std::nullopt;
    return sum;
}

std::optional<std::uint32_t> unsignedHexValue(std::string_view text) {
    if (text.empty() || text.size() > 8)
        return std::nullopt;
    std::uint32_t value = 0;
    for (char c : text) {
        const std::optional<int> digit = hexDigitValue(c, true);
        if (!digit)
            return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(*digit);
    }
    return value;
}

std::optional<FixedPoint> serialBoxValue(std::string_view text, bool hexadecimal) {
    if (!hexadecimal)
        return fixedPointValue(text);
    const std::optional<std::uint32_t> value = unsignedHexValue(text);
    if (!value)
        return std::nullopt;
    return static_cast<FixedPoint>(*value) * FixedPointOne;
}

std::optional<std::string> hexadecimalForm(std::string_view decimalText) {
    const std::optional<FixedPoint> value = fixedPointValue(decimalText);
    if (!value)
        return std::nullopt;
    const std::int64_t integer = fixedPointInteger(*value);
    if (integer < 0 || integer > 0x7FFFFFFF)
        return std::nullopt;
    return upperHex(static_cast<std::uint64_t>(integer));
}

std::optional<std::string> decimalForm(std::string_view hexadecimalText) {
    const std::optional<std::uint32_t> value = unsignedHexValue(hexadecimalText);
    if (!value)
        return std::nullopt;
    return std::to_string(*value);
}

double leadingDecimal(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    std::size_t end = 0;
    if (end < text.size() && (text[end] == '+' || text[end] == '-'))
        ++end;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    if (end < text.size() && text[end] == '.')
        for (++end; end < text.size() && isDigit(text[end]);)
            ++end;
    return decimalValue(text.substr(0, end)).value_or(0.0);
}

std::string serialBytesText(FixedPoint value, int byteCount) {
    const auto integer = static_cast<std::uint64_t>(fixedPointInteger(value));
    std::string text;
    for (int k = std::min(byteCount, 4) - 1; k >= 0; --k) {
        if (!text.empty())
            text.push_back(':');
        appendHexByte(text, static_cast<std::uint8_t>(integer >> (8 * k)));
    }
    return text;
}

std::optional<std::string> serialEndAddress(std::string_view start, std::string_view count) {
    const std::optional<std::uint32_t> first =
        start.empty() ? std::optional<std::uint32_t>(0) : unsignedHexValue(start);
    if (!first)
        return std::nullopt;
    const double end = static_cast<double>(*first) + roundHalfEven(leadingDecimal(count));
    if (!(end >= 0 && end <= 0xFFFFFFFF))
        return std::nullopt;
    return upperHex(static_cast<std::uint64_t>(end));
}

namespace {

constexpr int Refused = 1;

bool passesAlways(int key) {
    return key == 8 || key == 13 || key == '.' || (key >= '0' && key <= '9');
}

int hexDigitKey(int key) {
    if (passesAlways(key) || (key >= 'A' && key <= 'F'))
        return key;
    if (key >= 'a' && key <= 'f')
        return key - 'a' + 'A';
    return Refused;
}

} // namespace

int serialDataKey(int keyAscii, bool hexadecimal) {
    return hexadecimal ? hexDigitKey(keyAscii) : serialCountKey(keyAscii);
}

int serialAddressKey(int keyAscii) {
    return hexDigitKey(keyAscii);
}

int serialCountKey(int keyAscii) {
    return passesAlways(keyAscii) ? keyAscii : Refused;
}

} // namespace corvex
