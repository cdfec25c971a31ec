#include "platform/LineSettings.h"

#include <array>
#include <charconv>

namespace corvex::platform {

namespace {

constexpr int MaxSpeed = 4'000'000;

std::string_view trimmed(std::string_view field) {
    const auto first = field.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return field.substr(first, field.find_last_not_of(" \t") - first + 1);
}

std::optional<int> wholeNumber(std::string_view field) {
    int value = 0;
    const auto* end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    if (field.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<Parity> parityOf(std::string_view field) {
    if (field.size() != 1)
        return std::nullopt;
    switch (field[0] | 0x20) {
    case 'n':
        return Parity::None;
    case 'e':
        return Parity::Even;
    case 'o':
        return Parity::Odd;
    case 'm':
        return Parity::Mark;
    case 's':
        return Parity::Space;
    default:
        return std::nullopt;
    }
}

std::optional<StopBits> stopBitsOf(std::string_view field) {
    if (field == "1")
        return StopBits::One;
    if (field == "1.5")
        return StopBits::OneAndHalf;
    if (field == "2")
        return StopBits::Two;
    return std::nullopt;
}

} // namespace

std::optional<LineSettings> parseLineSettings(std::string_view text) {
    std::array<std::string_view, 4> fields;
    std::size_t count = 0;
    while (true) {
        const auto comma = text.find(',');
        if (count == fields.size())
            return std::nullopt;
        fields[count++] = trimmed(text.substr(0, comma));
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    if (count != fields.size())
        return std::nullopt;

    const auto speed = wholeNumber(fields[0]);
    const auto parity = parityOf(fields[1]);
    const auto dataBits = wholeNumber(fields[2]);
    const auto stopBits = stopBitsOf(fields[3]);
    if (!speed || *speed <= 0 || *speed > MaxSpeed || !parity || !dataBits || *dataBits < 5 ||
        *dataBits > 8 || !stopBits)
        return std::nullopt;
    if (*stopBits == StopBits::OneAndHalf && *dataBits != 5)
        return std::nullopt;
    return LineSettings{*speed, *parity, *dataBits, *stopBits};
}

} // namespace corvex::platform
