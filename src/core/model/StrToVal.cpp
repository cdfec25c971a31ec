#include "core/model/StrToVal.h"

#include "core/model/DecimalText.h"
#include "core/model/HexDigits.h"

#include <limits>

namespace corvex::Vb_common {

namespace {

constexpr std::int32_t Failed = -1;

bool hasPrefix(std::string_view text, char letter) {
    return text.size() >= 2 && text[0] == '0' && (text[1] == letter || text[1] == letter + 32);
}

// The digits after a prefix in base 2 or 16, most significant first.
std::int32_t digitsInBase(std::string_view digits, int base) {
    std::int64_t value = 0;
    for (char c : digits) {
        const auto digit = hexDigitValue(c, true);
        if (!digit || *digit >= base)
            return Failed;
        value = value * base + *digit;
        if (value > std::numeric_limits<std::int32_t>::max())
            return Failed;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace

std::int32_t Str_To_Val(std::string_view text) {
    if (hasPrefix(text, 'B'))
        return digitsInBase(text.substr(2), 2);
    if (hasPrefix(text, 'X'))
        return digitsInBase(text.substr(2), 16);
    return decimalToInt32(text).value_or(Failed);
}

} // namespace corvex::Vb_common
