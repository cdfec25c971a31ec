#pragma once
// The board's reads of program memory, EEPROM and the configuration side that the
// verifications do not share, as rows of the exchange language; the letters of each key come
// from BoardLetters.h.
//
// Every wait has a bound: a long reply may take as long as the board keeps sending, and ends
// 10 s after its last byte; the one-word configuration reply has the single-reply bound.

#include "link/wire/Exchange.h"

#include <chrono>
#include <string_view>

namespace corvex::link {

inline constexpr Bound kReadBound = kData;

// One block of PIC18 program memory: its first address + 1 (argument 0) and its byte count
// (argument 1), three bytes each; the bytes in address order, "@" on every look that finds a
// multiple of 8, and the end mark. The mode letter went out once before the first block.
inline constexpr Exchange kPic18BlockRead{
    .opening = {.discardBefore = true, .modeLetter = false},
    .letters = "Xrsp",
    .fields = {Field::arg(0, 3), Field::arg(1, 3)},
    .reply = ReplyForm::Bytes,
    .length = Count::of(1, 1, 1),
    .ack = AckPolicy::everyPollAtMultiple(8, false),
    .bound = kReadBound,
    .endMark = true,
};

// The EEPROM of the 14-bit core: the mode letter on what is waiting, then the input dropped,
// the location count (argument 0, two bytes), two bytes a location in 16-byte portions and the
// end mark, within 10 s.
constexpr Exchange eepromRead(std::string_view letters) {
    return {
        .opening = {.discardBefore = false, .modeLetter = true, .discardAfterMode = true},
        .letters = letters,
        .fields = {Field::arg(0, 2)},
        .reply = ReplyForm::Bytes,
        .length = Count::of(0, 2, 1),
        .ack = AckPolicy::newMultiple(16),
        .bound = Bound::total(std::chrono::seconds(10)),
        .endMark = true,
    };
}

// The 12-bit configuration word: one word from where program mode starts, and the end mark.
constexpr Exchange configWordRead(std::string_view letters) {
    return {
        .letters = letters,
        .fields = {Field::fixed(0x00), Field::fixed(0x01)},
        .reply = ReplyForm::Bytes,
        .length = Count::fixed(3),
        .bound = kSingleReply,
        .endMark = true,
    };
}

// The first words of the 14-bit configuration space, all within 10 s. Eight words: the 16
// data bytes, the program's "@", the board's end mark. Sixteen words (two configuration
// words): "@" at each new multiple of 16.
constexpr Exchange configSpaceRead(std::string_view letters, std::uint8_t words) {
    return {
        .letters = letters,
        .fields = {Field::fixed(0x00), Field::fixed(words)},
        .reply = ReplyForm::Bytes,
        .length = Count::fixed(2u * words + 1),
        .ack = words == 8 ? AckPolicy::onceAt(16) : AckPolicy::newMultiple(16),
        .bound = Bound::total(std::chrono::seconds(10)),
        .endMark = true,
    };
}

// A PIC18 read of the configuration side: no new opening (the three follow each other on what
// is waiting), address + 1 and count fixed, "@" on every look at a multiple of 8.
constexpr Exchange pic18SideRead(std::uint32_t addressValue, std::uint32_t count) {
    return {
        .opening = {.discardBefore = false, .modeLetter = false},
        .letters = "Xrsp",
        .fields = {Field::fixed(addressValue, 3), Field::fixed(count, 3)},
        .reply = ReplyForm::Bytes,
        .length = Count::fixed(count + 1),
        .ack = AckPolicy::everyPollAtMultiple(8, false),
        .bound = kReadBound,
    };
}
inline constexpr Exchange kPic18IdRead = pic18SideRead(0x200001, 8);
inline constexpr Exchange kPic18ConfigRead = pic18SideRead(0x300001, 0x100);
inline constexpr Exchange kPic18DeviceIdRead = pic18SideRead(0x3FFFFF, 2);

} // namespace corvex::link
