#include "link/ops/WriteDetails.h"

#include "core/model/HexDigits.h"

#include <algorithm>

namespace corvex::link {

std::string basicNumber(long value) {
    return (value < 0 ? "" : " ") + std::to_string(value);
}

std::string replyDigits(const std::vector<std::uint8_t>& reply, std::size_t first,
                        std::size_t count) {
    std::string text;
    for (std::size_t i = first; i < first + count; ++i)
        if (i < reply.size())
            appendHexByte(text, reply[i]);
        else
            text += "??";
    return text;
}

std::string unitDigits(std::span<const std::uint8_t> units, std::size_t unitSize, std::size_t k) {
    if (k == 0 || k * unitSize > units.size())
        return std::string(2 * unitSize, '?');
    std::string text;
    for (const std::uint8_t b : units.subspan((k - 1) * unitSize, unitSize))
        appendHexByte(text, b);
    return text;
}

namespace {

// Two bytes as the EEPROM report writes them: the second one first.
std::string swappedPair(const std::string& digits) {
    return digits.substr(2, 2) + digits.substr(0, 2);
}

} // namespace

std::string eepromWordReport(const Outcome& outcome, std::span<const std::uint8_t> units) {
    const std::size_t k = outcome.awaited;
    const std::string board = swappedPair(replyDigits(outcome.bytes, 1, 2));
    if (k == 0)
        return "( " + std::string(kNothingWrittenYet) + "  Write = " + board + " )";
    return "( Address = " + basicNumber(static_cast<long>(k) - 1) + "  Write = " + board +
           "  Read = " + swappedPair(unitDigits(units, 2, k)) + " )";
}

std::string unexpectedReplyDetail(const Outcome& outcome) {
    constexpr std::size_t kShown = 8;
    const std::size_t shown = std::min(outcome.bytes.size(), kShown);
    return "( Read = " + replyDigits(outcome.bytes, 0, shown) + " )";
}

} // namespace corvex::link
