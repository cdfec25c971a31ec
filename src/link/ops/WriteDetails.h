#pragma once
// The pieces of a write failure's detail on the status line. A board report can be shorter
// than the detail names, and the first request has no word sent before it: a missing byte
// shows as "??".

#include "link/wire/ExchangeRun.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvex::link {

// A number as the detail writes it: a blank before a number that is not negative.
std::string basicNumber(long value);
// The bytes first to first + count - 1 of a reply, two hex digits each.
std::string replyDigits(const std::vector<std::uint8_t>& reply, std::size_t first,
                        std::size_t count);
// The unit sent before the request for unit k (unitSize bytes, two hex digits each).
std::string unitDigits(std::span<const std::uint8_t> units, std::size_t unitSize, std::size_t k);
// In place of the address and the unit written, when the board stopped the stream at its first
// request: nothing had been written yet.
inline constexpr std::string_view kNothingWrittenYet = "まだ何も書き込んでいません";

// The report of a 14-bit EEPROM location that the board did not take ("*" and two bytes in
// place of a request): the location before that request (the one just written), after "Write ="
// the board's two bytes and after "Read =" the word sent there, each pair its second byte
// first; at the first request, that nothing was written, and the board's bytes.
std::string eepromWordReport(const Outcome& outcome, std::span<const std::uint8_t> units);

// After a write's failure text: the board answered a request with bytes that are none of the
// stream's forms, and the stream stopped there.
inline constexpr std::string_view kUnexpectedReply = "  想定外の応答が返信されました。";
// The bytes of that answer, at most the first eight: "( Read = 2A1234 )".
std::string unexpectedReplyDetail(const Outcome& outcome);

} // namespace corvex::link
