#pragma once
// The exchanges of the PIC18 engine as rows of the exchange language, one set per module on its
// sheet (Profile.h): the engine's procedures run the rows the sheet gives and never
// name a letter of their own. kTemplateExchanges is the set of the template; a module whose
// board takes other letters or pauses copies it and amends the rows that differ.
//
// Every conversation opens with the power-mode letter, after which whatever waits is dropped;
// then "X", the command letters and two 3-byte values, most significant byte first: the first
// address of the area + 1 and a count. Further commands of the same conversation go on without
// a new mode letter.
//
// Bounds: data and the board's requests 10 s, a program-memory chunk 3 s, and the board's own
// blank check of program memory, which reads the whole memory in silence and may take tens
// of seconds (the status line asks for about 30), kProgramScan.

#include "link/wire/Exchange.h"

#include <chrono>
#include <cstdint>

namespace corvex::families::pic18 {

// Address values: the first address of each area + 1.
inline constexpr std::uint32_t kProgramStart = 0x000001;
inline constexpr std::uint32_t kEepromStart = 0x000001;
inline constexpr std::uint32_t kIdStart = 0x200001;
inline constexpr std::uint32_t kConfigStart = 0x300001;
inline constexpr std::uint32_t kDeviceIdStart = 0x3FFFFF;

// The opening of a conversation: the mode letter, then the input dropped.
inline constexpr link::Opening kOpen{
    .discardBefore = false, .modeLetter = true, .discardAfterMode = true};
// A further command of the same conversation.
inline constexpr link::Opening kGoOn{.discardBefore = false, .modeLetter = false};

inline constexpr link::Bound kDataBound = link::Bound::total(std::chrono::seconds(10));
inline constexpr link::Bound kChunkBound = link::Bound::total(std::chrono::seconds(3));
// Three times the half minute the status line announces.
inline constexpr link::Bound kProgramScan = link::Bound::total(std::chrono::seconds(90));

constexpr link::Exchange xCommand(link::Opening opening, std::string_view letters,
                                  link::Field address, link::Field count) {
    return {
        .opening = opening,
        .letters = letters,
        .fields = {address, count},
        .reply = link::ReplyForm::Bytes,
        .bound = kDataBound,
    };
}

// The two device-ID bytes below 0x3FFFFF and the end mark.
inline constexpr link::Exchange kDeviceIdCheck = [] {
    auto row =
        xCommand(kOpen, "Xrsc", link::Field::fixed(kDeviceIdStart, 3), link::Field::fixed(2, 3));
    row.length = link::Count::fixed(3);
    row.endMark = true;
    return row;
}();

// Program memory from address 0, byte count argument 0, of which the program takes argument 1
// bytes: 16-byte chunks, each taken when exactly 16 bytes wait and answered with "@" at once,
// 3 s for each.
inline constexpr link::Exchange kProgramRead = [] {
    auto row =
        xCommand(kOpen, "Xrsp", link::Field::fixed(kProgramStart, 3), link::Field::arg(0, 3));
    row.length = link::Count::of(1);
    row.ack = link::AckPolicy::chunks(16);
    row.bound = kChunkBound;
    return row;
}();

// The data EEPROM from location 0, byte count argument 0: the bytes and the end mark at once.
inline constexpr link::Exchange kEepromRead = [] {
    auto row = xCommand(kOpen, "Xrsd", link::Field::fixed(kEepromStart, 3), link::Field::arg(0, 3));
    row.length = link::Count::of(0, 1, 1);
    row.endMark = true;
    return row;
}();

// 16 bytes of the ID, configuration or device-ID area: one "@" once the 16 bytes wait, then
// the board's "@".
constexpr link::Exchange sideRead(link::Opening opening, std::uint32_t addressValue) {
    auto row =
        xCommand(opening, "Xrsc", link::Field::fixed(addressValue, 3), link::Field::fixed(16, 3));
    row.length = link::Count::fixed(17);
    row.ack = link::AckPolicy::newMultiple(16);
    return row;
}

// 16 bytes of the ID, configuration or device-ID area as sideRead takes them, closed by the
// board's end mark, which must be there.
constexpr link::Exchange checkedSideRead(link::Opening opening, std::uint32_t addressValue) {
    auto row = sideRead(opening, addressValue);
    row.endMark = true;
    return row;
}

// The board's blank check of program memory, word count argument 0: the AND of the high and
// of the low bytes, and the end mark. The wait looks at the clock every quarter second so
// that the status line can count the seconds.
inline constexpr link::Exchange kProgramBlank = [] {
    auto row = xCommand(kOpen, "Xbs", link::Field::fixed(kProgramStart, 3), link::Field::arg(0, 3));
    row.length = link::Count::fixed(3);
    row.bound = kProgramScan;
    row.endMark = true;
    row.lookEveryMs = 250;
    return row;
}();

// count bytes of the ID or configuration area for a blank check, paced in groups of 8: one
// "@" before the first byte and one for each group that has come, until the board's end mark.
constexpr link::Exchange sideBlank(std::uint32_t addressValue, std::uint32_t count) {
    auto row =
        xCommand(kOpen, "Xrsc", link::Field::fixed(addressValue, 3), link::Field::fixed(count, 3));
    row.length = link::Count::fixed(count + 1);
    row.ack = link::AckPolicy::newMultiple(8, true);
    return row;
}

// The blank check's read of count bytes of the ID or configuration area, closed by the end
// mark, which must be there.
constexpr link::Exchange checkedSideBlank(std::uint32_t addressValue, std::uint32_t count) {
    auto row = sideBlank(addressValue, count);
    row.endMark = true;
    return row;
}

// Program memory from address 0: 0x000000, the block count - 1 (argument 0, 2 bytes), the
// write buffer in 8-byte units (argument 1), then argument 2 blocks of 8 bytes in chip order,
// each on a request of any value, and the board's "@", 10 s for each.
inline constexpr link::Exchange kProgramWrite{
    .opening = kOpen,
    .letters = "Xwes",
    .fields = {link::Field::fixed(0, 3), link::Field::arg(0, 2), link::Field::arg(1, 1)},
    .reply = link::ReplyForm::Stream,
    .length = link::Count::of(2),
    .bound = kDataBound,
    .unitSize = 8,
    .requests = link::RequestRule::RequestOnly,
    .endBound = kDataBound,
};

// The data EEPROM from location 0, byte count argument 0: a byte on each request; "*" and the
// byte held in place of a request is a failed write.
inline constexpr link::Exchange kEepromWrite{
    .opening = kOpen,
    .letters = "Xwed",
    .fields = {link::Field::fixed(kEepromStart, 3), link::Field::arg(0, 3)},
    .reply = link::ReplyForm::Stream,
    .length = link::Count::of(0),
    .bound = kDataBound,
    .unitSize = 1,
    .requests = link::RequestRule::StarAndMoreFails,
    .endBound = kDataBound,
};

// The 11 words of the ID and configuration bytes (the count 11 in both fields), a pair on
// each request with 1 ms after it.
inline constexpr link::Exchange kConfigWrite{
    .opening = kOpen,
    .letters = "Xwec",
    .fields = {link::Field::fixed(11, 3), link::Field::fixed(11, 3)},
    .reply = link::ReplyForm::Stream,
    .length = link::Count::fixed(11),
    .bound = kDataBound,
    .unitSize = 2,
    .requests = link::RequestRule::StarAndMoreFails,
    .unitPauseMs = 1,
    .endBound = kDataBound,
};

// An erase: "X" "b" "d" with 5 ms after the last letter, then the two erase values (arguments
// 0 and 1), each as one 3-byte write followed by 5 ms; one byte back within 3 s ("@": erased).
inline constexpr link::Exchange kErase{
    .opening = kOpen,
    .letters = "Xbd",
    .lastLetterPauseMs = 5,
    .fields = {link::Field::arg(0, 3).inOneWrite().pause(5),
               link::Field::arg(1, 3).inOneWrite().pause(5)},
    .reply = link::ReplyForm::Bytes,
    .length = link::Count::fixed(1),
    .bound = link::kSingleReply,
};

// The rows of one module, by what each exchange does.
struct ExchangeSet {
    link::Exchange deviceIdCheck;    // the device check's two ID bytes
    link::Exchange programRead;      // program memory (read and verify)
    link::Exchange eepromRead;       // the data EEPROM (read, verify and blank check)
    link::Exchange idRead;           // the 16 bytes from the ID area, with its own opening
    link::Exchange configRead;       // the 16 configuration bytes, with their own opening
    link::Exchange configReadGoOn;   // the same after the ID area, in its conversation
    link::Exchange deviceIdReadGoOn; // the 16 bytes from the device ID on, after them
    link::Exchange programBlank;     // the board's AND of program memory
    link::Exchange idBlank;          // the 8 ID bytes for the blank check
    link::Exchange configBlank;      // the 256 configuration bytes for the blank check
    link::Exchange programWrite;
    link::Exchange eepromWrite;
    link::Exchange configWrite;
    link::Exchange chipErase;
    link::Exchange eepromErase;
    link::Exchange blockErase;  // one block of program memory
    link::Exchange configErase; // the configuration and its code protection
};

// The template's rows.
inline constexpr ExchangeSet kTemplateExchanges{
    .deviceIdCheck = kDeviceIdCheck,
    .programRead = kProgramRead,
    .eepromRead = kEepromRead,
    .idRead = checkedSideRead(kOpen, kIdStart),
    .configRead = checkedSideRead(kOpen, kConfigStart),
    .configReadGoOn = checkedSideRead(kGoOn, kConfigStart),
    .deviceIdReadGoOn = checkedSideRead(kGoOn, kDeviceIdStart),
    .programBlank = kProgramBlank,
    .idBlank = checkedSideBlank(kIdStart, 8),
    .configBlank = checkedSideBlank(kConfigStart, 0x100),
    .programWrite = kProgramWrite,
    .eepromWrite = kEepromWrite,
    .configWrite = kConfigWrite,
    .chipErase = kErase,
    .eepromErase = kErase,
    .blockErase = kErase,
    .configErase = kErase,
};

} // namespace corvex::families::pic18
