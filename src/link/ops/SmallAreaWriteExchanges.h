#pragma once
// The request-paced writes of the data EEPROM and of the configuration words, as rows (the
// letters of each key come from BoardLetters.h). Every wait for a request or for the closing
// reply is bounded.

#include "link/wire/Exchange.h"

#include <string_view>

namespace corvex::link {

// The board's own bound for a programming stream: 10 s for each request and the closing reply.
inline constexpr Bound kWriteBound = Bound::total(std::chrono::seconds(10));

// 14-bit EEPROM: after the mode letter the input is dropped again; the size's high and low
// byte (arguments 0 and 1), then count (argument 2) locations of two bytes on request; "*"
// with more bytes in place of a request reports a failed location.
inline constexpr Exchange kEepromWrite14{
    .opening = {.discardBefore = false, .discardAfterMode = true},
    .fields = {Field::arg(0), Field::arg(1)},
    .reply = ReplyForm::Stream,
    .length = Count::of(2),
    .bound = kWriteBound,
    .unitSize = 2,
    .requests = RequestRule::StarAndMoreFails,
    .endBound = kWriteBound,
};

// PIC18 EEPROM: address value 1 and the count (argument 0), three bytes each, then one byte
// per location on request.
inline constexpr Exchange kEepromWrite18{
    .opening = {.discardBefore = false, .discardAfterMode = true},
    .fields = {Field::fixed(1, 3), Field::arg(0, 3)},
    .reply = ReplyForm::Stream,
    .length = Count::of(0),
    .bound = kWriteBound,
    .unitSize = 1,
    .requests = RequestRule::StarAndMoreFails,
    .endBound = kWriteBound,
};

// 12-bit configuration word: one word on request; the reply, "@" or the word read back, is
// read 1 ms after its first byte.
inline constexpr Exchange kConfigWrite12{
    .fields = {Field::fixed(0x00), Field::fixed(0x01)},
    .reply = ReplyForm::Stream,
    .length = Count::fixed(1),
    .bound = kWriteBound,
    .unitSize = 2,
    .requests = RequestRule::RequestOnly,
    .endBound = kWriteBound,
    .endPauseMs = 1,
};

// 14-bit configuration block: the word count (argument 0: 8, or 9 with a second configuration
// word) and the words on request; four bytes in place of a request stop the block.
inline constexpr Exchange kConfigWrite14{
    .fields = {Field::fixed(0x00), Field::arg(0)},
    .reply = ReplyForm::Stream,
    .length = Count::of(0),
    .bound = kWriteBound,
    .unitSize = 2,
    .requests = RequestRule::FourBytesStop,
    .endBound = kWriteBound,
};

// PIC18 ID and configuration: the byte count 11 twice, then 11 pairs on request, 1 ms after
// each. The mode letter went before.
inline constexpr Exchange kConfigWrite18{
    .opening = {.modeLetter = false},
    .letters = "Xwec",
    .fields = {Field::fixed(0x0B, 3), Field::fixed(0x0B, 3)},
    .reply = ReplyForm::Stream,
    .length = Count::fixed(11),
    .bound = kWriteBound,
    .unitSize = 2,
    .requests = RequestRule::StarAndMoreFails,
    .unitPauseMs = 1,
    .endBound = kWriteBound,
};

} // namespace corvex::link
