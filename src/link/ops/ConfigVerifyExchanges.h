#pragma once
// The board's reads of the ID and configuration words that the configuration verifications
// compare, as rows; the letters of each key come from BoardLetters.h.

#include "link/wire/Exchange.h"

#include <string_view>

namespace corvex::link {

inline constexpr Bound kConfigBound = Bound::total(std::chrono::seconds(10));

// 12-bit: one word, the configuration word, and "@".
inline constexpr Exchange kConfigWord12{
    .fields = {Field::fixed(0x00), Field::fixed(0x01)},
    .reply = ReplyForm::Bytes,
    .length = Count::fixed(3),
    .bound = kConfigBound,
    .endMark = true,
};

// 14-bit: words 0x2000 to 0x2007, one "@" after the first 16 bytes, then the end mark.
inline constexpr Exchange kConfigWords8{
    .fields = {Field::fixed(0x00), Field::fixed(0x08)},
    .reply = ReplyForm::Bytes,
    .length = Count::fixed(17),
    .ack = AckPolicy::onceAt(16),
    .bound = kConfigBound,
    .endMark = true,
};

// The devices with a second configuration word: words 0x2000 to 0x200F, "@" per 16 bytes.
inline constexpr Exchange kConfigWords16{
    .fields = {Field::fixed(0x00), Field::fixed(0x10)},
    .reply = ReplyForm::Bytes,
    .length = Count::fixed(33),
    .ack = AckPolicy::newMultiple(16),
    .bound = kConfigBound,
    .endMark = true,
};

// PIC18: count bytes from address value (address + 1), "@" at every look at a multiple of 8.
// The mode letter went before.
inline constexpr Exchange kConfigRead18{
    .opening = {.modeLetter = false},
    .letters = "Xrsp",
    .fields = {Field::arg(0, 3), Field::arg(1, 3)},
    .reply = ReplyForm::Bytes,
    .length = Count::of(1, 1, 1),
    .ack = AckPolicy::everyPollAtMultiple(8, false),
    .bound = kConfigBound,
    .endMark = true,
};

} // namespace corvex::link
