#pragma once
// The exchanges of the older PIC18 design that the engine's other modules do not make, as rows
// of the exchange language on the engine's conventions (../Exchanges.h): program memory in
// 8 KiB blocks, each closed by the board's end mark; the program write in 8-byte groups; the
// configuration side's reads and blank checks with their end marks checked.

#include "families/pic18/Exchanges.h"

namespace corvex::families::pic18::older {

// A further command of the same conversation, with what still waits dropped first.
inline constexpr link::Opening kDropThenGoOn{.discardBefore = true, .modeLetter = false};
// A conversation that drops what waits before its mode letter.
inline constexpr link::Opening kDropThenOpen{.discardBefore = true, .modeLetter = true};

// A block of program memory: address value argument 0, byte count argument 1; the bytes in
// chip order and the end mark, "@" on every look that finds a multiple of 16 bytes waiting.
constexpr link::Exchange blockRead(link::Opening opening) {
    auto row = xCommand(opening, "Xrsp", link::Field::arg(0, 3), link::Field::arg(1, 3));
    row.length = link::Count::of(1, 1, 1);
    row.ack = link::AckPolicy::everyPollAtMultiple(16, false);
    row.endMark = true;
    return row;
}
inline constexpr link::Exchange kBlockRead = blockRead(kOpen);
inline constexpr link::Exchange kNextBlockRead = blockRead(kDropThenGoOn);

// Program memory from address 0: 0x000000, the block count + 1 (argument 0), then argument 1
// groups of 8 bytes, the first on the board's answer to the command, each other on its answer
// to the group before; the answer to the last group begins with "@". 10 s for each answer.
inline constexpr link::Exchange kGroupWrite{
    .opening = kOpen,
    .letters = "Xwem",
    .fields = {link::Field::fixed(0, 3), link::Field::arg(0, 3)},
    .reply = link::ReplyForm::Stream,
    .length = link::Count::of(1),
    .bound = kDataBound,
    .unitSize = 8,
    .requests = link::RequestRule::FirstAtAndMoreAborts,
    .endBound = kDataBound,
};

// The engine's checked read of 16 bytes of the ID, configuration or device-ID area, "@" on
// every look that finds the 16 bytes waiting.
constexpr link::Exchange everyLookSideRead(link::Opening opening, std::uint32_t addressValue) {
    auto row = checkedSideRead(opening, addressValue);
    row.ack = link::AckPolicy::everyPollAtMultiple(16, false);
    return row;
}

// The engine's checked blank-check read of count bytes of the ID or configuration area, "@" on
// every look that finds a multiple of 8 bytes waiting (none included).
constexpr link::Exchange everyLookSideBlank(std::uint32_t addressValue, std::uint32_t count) {
    auto row = checkedSideBlank(addressValue, count);
    row.ack = link::AckPolicy::everyPollAtMultiple(8, true);
    return row;
}

// The rows the older design adds to the engine's, by what each exchange does.
struct Rows {
    link::Exchange blockRead;     // the first 8 KiB block of program memory
    link::Exchange nextBlockRead; // each further block, in the same conversation
    link::Exchange groupWrite;    // program memory in 8-byte groups
    link::Exchange idRead;        // the 16 bytes from the ID area, closed by the end mark
    link::Exchange configRead;    // the configuration bytes after them
    link::Exchange deviceIdRead;  // the bytes from the device ID on after those
    link::Exchange idBlank;       // the 8 ID bytes for the blank check
    link::Exchange configBlank;   // the 256 configuration bytes for the blank check
};

inline constexpr Rows kRows{
    .blockRead = kBlockRead,
    .nextBlockRead = kNextBlockRead,
    .groupWrite = kGroupWrite,
    .idRead = everyLookSideRead(kDropThenOpen, kIdStart),
    .configRead = everyLookSideRead(kDropThenGoOn, kConfigStart),
    .deviceIdRead = everyLookSideRead(kDropThenGoOn, kDeviceIdStart),
    .idBlank = everyLookSideBlank(kIdStart, 8),
    .configBlank = everyLookSideBlank(kConfigStart, 0x100),
};

} // namespace corvex::families::pic18::older
