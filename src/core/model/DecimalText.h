#pragma once
// Decimal text to numbers, by the rules the original's conversions follow: blanks around the
// number are allowed, a fraction is rounded to the nearest integer with halves going to the
// even one, and a text that is not a number (the empty text included) does not convert.

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

namespace corvex {

// Rounds to the nearest integer; a value exactly between two integers goes to the even one.
double roundHalfEven(double value);

// The number a decimal text stands for: optional sign, digits with an optional fraction and
// exponent, blanks (spaces, tabs) before and after. Nothing for any other text.
std::optional<double> decimalValue(std::string_view text);

// The text as a 16-bit or 32-bit integer (fraction rounded half to even), or nothing when it
// is not a number or does not fit.
std::optional<std::int16_t> decimalToInt16(std::string_view text);
std::optional<std::int32_t> decimalToInt32(std::string_view text);

// The text as a single-precision number, or nothing when it is not one.
std::optional<float> decimalToSingle(std::string_view text);

// A truth value: "True"/"False" in any letter case, or a number (0 is False, any other True).
std::optional<bool> textToTruth(std::string_view text);

// A number rounded half to even, if it fits the integer type T (at most 32 bits wide).
template <typename T> std::optional<T> roundedInto(double value) {
    static_assert(std::is_integral_v<T> && sizeof(T) <= 4);
    const double r = roundHalfEven(value);
    // Written so that NaN fails too.
    if (!(r >= std::numeric_limits<T>::min() && r <= std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(r);
}

} // namespace corvex
