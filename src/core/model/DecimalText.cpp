#include "core/model/DecimalText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace corvex {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Length of the run of digits at the start of text.
std::size_t digitRun(std::string_view text) {
    std::size_t n = 0;
    while (n < text.size() && isDigit(text[n]))
        ++n;
    return n;
}

} // namespace

double roundHalfEven(double value) {
    const double down = std::floor(value);
    const double diff = value - down;
    if (diff < 0.5)
        return down;
    if (diff > 0.5)
        return down + 1.0;
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

std::optional<double> decimalValue(std::string_view text) {
    text = trimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Check the whole form first: from_chars would accept a prefix and forms we do not.
    std::size_t pos = digitRun(text);
    std::size_t mantissaDigits = pos;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fraction = digitRun(text.substr(pos + 1));
        mantissaDigits += fraction;
        pos += 1 + fraction;
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t exp = pos + 1;
        if (exp < text.size() && (text[exp] == '+' || text[exp] == '-'))
            ++exp;
        const std::size_t expDigits = digitRun(text.substr(exp));
        if (expDigits == 0)
            return std::nullopt;
        pos = exp + expDigits;
    }
    if (pos != text.size())
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<std::int16_t> decimalToInt16(std::string_view text) {
    const auto value = decimalValue(text);
    return value ? roundedInto<std::int16_t>(*value) : std::nullopt;
}

std::optional<std::int32_t> decimalToInt32(std::string_view text) {
    const auto value = decimalValue(text);
    return value ? roundedInto<std::int32_t>(*value) : std::nullopt;
}

std::optional<float> decimalToSingle(std::string_view text) {
    const auto value = decimalValue(text);
    if (!value || std::fabs(*value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<bool> textToTruth(std::string_view text) {
    const std::string_view word = trimBlanks(text);
    auto equalsNoCase = [&](std::string_view other) {
        if (word.size() != other.size())
            return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(word[i])) != other[i])
                return false;
        return true;
    };
    if (equalsNoCase("true"))
        return true;
    if (equalsNoCase("false"))
        return false;
    const auto value = decimalValue(word);
    if (!value)
        return std::nullopt;
    return *value != 0.0;
}

} // namespace corvex
