#include "core/model/ByteSplit.h"

#include "core/model/DecimalText.h"

#include <cmath>

namespace corvex::Vb_common {

namespace {

template <std::size_t N> std::array<std::uint8_t, N> bigEndian(std::uint64_t bits) {
    std::array<std::uint8_t, N> bytes{};
    for (std::size_t i = 0; i < N; ++i)
        bytes[N - 1 - i] = static_cast<std::uint8_t>(bits >> (8 * i));
    return bytes;
}

template <typename T, std::size_t N> std::optional<std::array<std::uint8_t, N>> split(double v) {
    const auto whole = roundedInto<T>(v);
    if (!whole)
        return std::nullopt;
    return bigEndian<N>(static_cast<std::uint64_t>(static_cast<std::int64_t>(*whole)));
}

template <typename Split> auto fromText(std::string_view text, Split split) {
    const auto value = decimalValue(text);
    return value ? split(*value) : decltype(split(0.0))();
}

} // namespace

std::optional<std::array<std::uint8_t, 2>> Int_To_Byte(double value) {
    return split<std::int16_t, 2>(value);
}

std::optional<std::array<std::uint8_t, 2>> Int_To_Byte(std::string_view text) {
    return fromText(text, [](double v) { return Int_To_Byte(v); });
}

std::optional<std::array<std::uint8_t, 4>> Long_To_Byte(double value) {
    return split<std::int32_t, 4>(value);
}

std::optional<std::array<std::uint8_t, 4>> Long_To_Byte(std::string_view text) {
    return fromText(text, [](double v) { return Long_To_Byte(v); });
}

std::optional<std::array<std::uint8_t, 8>> Cur_To_Byte(double value) {
    const double scaled = roundHalfEven(value * 10000.0);
    // 2^63: the first value outside the 64-bit range, exactly representable as a double.
    constexpr double limit = 9223372036854775808.0;
    if (!(scaled >= -limit && scaled < limit))
        return std::nullopt;
    return bigEndian<8>(static_cast<std::uint64_t>(static_cast<std::int64_t>(scaled)));
}

std::optional<std::array<std::uint8_t, 8>> Cur_To_Byte(std::string_view text) {
    return fromText(text, [](double v) { return Cur_To_Byte(v); });
}

} // namespace corvex::Vb_common
