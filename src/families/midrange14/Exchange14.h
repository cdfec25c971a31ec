#pragma once
// The exchange frame of the 14-bit flash families: the input dropped, the power-mode letter,
// the input dropped again, then the letters and parameter bytes one output each with 1 ms
// after it. The rows here are the frame's shared exchanges; the families' procedures run them
// and read the bytes.

#include "link/wire/Exchange.h"

#include <chrono>
#include <cstddef>
#include <string_view>

namespace corvex::families::midrange14 {

inline constexpr link::Opening kFrame{.discardAfterMode = true};

// The wait for data and for the board's requests.
inline constexpr link::Bound kDataBound = link::Bound::total(std::chrono::seconds(10));

// The first `words` words of configuration space: 2 x words data bytes and the end mark,
// released by the program's "@" as ack says.
constexpr link::Exchange configSpaceRead(std::size_t words, link::AckPolicy ack) {
    return {
        .opening = kFrame,
        .letters = "rsc",
        .fields = {link::Field::fixed(0x00), link::Field::fixed(static_cast<std::uint32_t>(words))},
        .reply = link::ReplyForm::Bytes,
        .length = link::Count::fixed(2 * words + 1),
        .ack = ack,
        .bound = kDataBound,
        .endMark = true,
    };
}

// A paced bulk read of the area the letters name: the count given as argument 0 (two bytes),
// two bytes a word or location and the end mark, "@" each time the bytes waiting reach a new
// multiple of 16.
constexpr link::Exchange areaRead(std::string_view letters, link::Opening opening,
                                  link::Bound bound) {
    return {
        .opening = opening,
        .letters = letters,
        .fields = {link::Field::arg(0, 2)},
        .reply = link::ReplyForm::Bytes,
        .length = link::Count::of(0, 2, 1),
        .ack = link::AckPolicy::newMultiple(16),
        .bound = bound,
        .endMark = true,
    };
}

// The data EEPROM, the location count as argument 0: the input is kept until the mode letter
// and dropped after it; 10 s for the whole reply.
inline constexpr link::Exchange kEepromRead =
    areaRead("rsd", {.discardBefore = false, .discardAfterMode = true}, kDataBound);

// Configuration words from 0x2000 on, the count given as argument 0, each on the board's
// request; four bytes in place of a request stop the stream, "@" closes it.
constexpr link::Exchange configSpaceWrite(std::string_view letters) {
    return {
        .opening = kFrame,
        .letters = letters,
        .fields = {link::Field::fixed(0x00), link::Field::arg(0)},
        .reply = link::ReplyForm::Stream,
        .length = link::Count::of(0),
        .bound = kDataBound,
        .unitSize = 2,
        .requests = link::RequestRule::FourBytesStop,
        .endBound = kDataBound,
    };
}

} // namespace corvex::families::midrange14
