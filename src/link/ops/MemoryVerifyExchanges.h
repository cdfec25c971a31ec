#pragma once
// The board's reads that the program-memory and EEPROM verifications compare with the PC
// buffers, as rows; the letters of each key come from BoardLetters.h.

#include "link/wire/Exchange.h"

#include <string_view>

namespace corvex::link {

// 12-bit program memory: the word count (argument 0, two bytes) and its 2 × count bytes and
// "@", one "@" from the program per 16 bytes. Every wait is bounded by 10 s without a byte.
inline constexpr Exchange kVerifyWords12{
    .fields = {Field::arg(0, 2)},
    .reply = ReplyForm::Bytes,
    .length = Count::of(0, 2, 1),
    .ack = AckPolicy::newMultiple(16),
    .bound = kData,
    .endMark = true,
};

// 14-bit program memory and EEPROM: the count's high and low byte (arguments 0 and 1) and
// 2 × count (argument 2) bytes and "@".
inline constexpr Exchange kVerifyWords14{
    .fields = {Field::arg(0), Field::arg(1)},
    .reply = ReplyForm::Bytes,
    .length = Count::of(2, 2, 1),
    .ack = AckPolicy::newMultiple(16),
    .bound = kData,
    .endMark = true,
};

// The 14-bit EEPROM read follows the mode letter after the input has been dropped again.
inline constexpr Exchange kVerifyEeprom14 = [] {
    Exchange row = kVerifyWords14;
    row.opening = {.discardBefore = false, .discardAfterMode = true};
    return row;
}();

// One PIC18 program-memory block of 8192 bytes from address value (argument 0) and "@",
// acknowledged at every look that finds a multiple of 8. The mode letter went before the first.
inline constexpr std::size_t kPic18Block = 0x2000;
inline constexpr Exchange kVerifyBlock18{
    .opening = {.modeLetter = false},
    .fields = {Field::arg(0, 3), Field::fixed(kPic18Block, 3)},
    .reply = ReplyForm::Bytes,
    .length = Count::fixed(kPic18Block + 1),
    .ack = AckPolicy::everyPollAtMultiple(8, false),
    .bound = kData,
    .endMark = true,
};

// PIC18 EEPROM: from address value 1, count bytes (argument 0) and "@", unacknowledged.
inline constexpr Exchange kVerifyEeprom18{
    .opening = {.discardBefore = false, .discardAfterMode = true},
    .fields = {Field::fixed(1, 3), Field::arg(0, 3)},
    .reply = ReplyForm::Bytes,
    .length = Count::of(0, 1, 1),
    .ack = AckPolicy::none(),
    .bound = kData,
    .endMark = true,
};

constexpr Exchange withLetters(Exchange row, std::string_view letters) {
    row.letters = letters;
    return row;
}

} // namespace corvex::link
