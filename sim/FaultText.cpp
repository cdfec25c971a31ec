#include "sim/FaultText.h"

#include <array>
#include <charconv>
#include <vector>

namespace corvex::sim {

namespace {

std::vector<std::string_view> splitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    while (true) {
        const std::size_t colon = text.find(':');
        fields.push_back(text.substr(0, colon));
        if (colon == std::string_view::npos)
            return fields;
        text.remove_prefix(colon + 1);
    }
}

std::optional<Bytes> hexBytes(std::string_view text) {
    if (text.size() % 2 != 0)
        return std::nullopt;
    Bytes out;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        std::uint8_t b = 0;
        const auto [end, ec] = std::from_chars(text.data() + i, text.data() + i + 2, b, 16);
        if (ec != std::errc() || end != text.data() + i + 2)
            return std::nullopt;
        out.push_back(b);
    }
    return out;
}

std::optional<std::size_t> count(std::string_view text) {
    if (text.empty())
        return 0;
    if (text == "middle")
        return Fault::kMiddleItem;
    if (text == "last")
        return Fault::kLastItem;
    std::size_t n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return n;
}

} // namespace

std::span<const FaultKindName> faultKindNames() {
    static constexpr std::array<FaultKindName, 10> kinds{{
        {"silence", FaultKind::Silence},
        {"no-end-mark", FaultKind::NoEndMark},
        {"wrong-end-mark", FaultKind::WrongEndMark},
        {"garbage", FaultKind::Garbage},
        {"truncate", FaultKind::Truncate},
        {"abort", FaultKind::AbortMark},
        {"failure", FaultKind::FailureMark},
        {"disconnect", FaultKind::Disconnect},
        {"cut", FaultKind::Cut},
        {"refuse", FaultKind::Refuse},
    }};
    return kinds;
}

std::optional<Fault> parseFault(std::string_view text, bool persistent) {
    const std::vector<std::string_view> fields = splitFields(text);
    if (fields.size() > 4)
        return std::nullopt;
    std::optional<FaultKind> kind;
    for (const auto& [name, k] : faultKindNames())
        if (fields[0] == name)
            kind = k;
    const auto field = [&](std::size_t i) { return i < fields.size() ? fields[i] : ""; };
    const std::optional<std::size_t> at = count(field(2));
    const std::optional<Bytes> bytes = hexBytes(field(3));
    if (!kind || !at || !bytes)
        return std::nullopt;
    return Fault{*kind, std::string(field(1)), *at, *bytes, persistent, 0};
}

} // namespace corvex::sim
