#pragma once
// What the program sends to the board: command letters and parameter bytes, each its own
// output followed by a 1 ms pause (the board takes them one at a time), the power-mode
// letter that opens a device exchange, and the "@" that releases the next portion of a reply.

#include "link/wire/Wire.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace corvex::link {

inline constexpr std::uint8_t kEndMark = 0x40; // "@"

// "n" when the device's power-up order is exactly "VPP", otherwise "N".
char modeLetter(std::string_view powerMode);

// How an exchange begins. Most exchanges drop stale input before the mode letter; some also
// after it, some continue without a new mode letter or keep what is waiting.
struct Opening {
    bool discardBefore = true;
    bool modeLetter = true;
    bool discardAfterMode = false;
};

// Makes Tx_Buffer one byte long and sends the mode letter (unless opening says not to), then
// the command letters.
void openExchange(const Wire& wire, std::string_view powerMode, std::string_view letters,
                  Opening opening = {});
// Each letter as its own output, followed by 1 ms.
void sendLetters(const Wire& wire, std::string_view letters);
// One parameter byte through a one-byte Tx_Buffer, followed by 1 ms.
void sendByte(const Wire& wire, std::uint8_t value);
// A two-byte count, high byte first, one byte per output.
void sendCount2(const Wire& wire, std::uint16_t count);
// Bits 16-23, 8-15 and 0-7 of value, one byte per output.
void sendCount3(const Wire& wire, std::uint32_t value);
// Several bytes as one output (a data word or block answering a request), with the 1 ms pause
// only when asked for.
void sendBlock(const Wire& wire, std::span<const std::uint8_t> bytes, bool pause);
// The program's acknowledgement: 1 ms, then "@"; without the pause where the exchange sends
// it at once (the PIC18 program-memory chunks).
void acknowledge(const Wire& wire, bool pauseFirst = true);
// Drops whatever the board has sent and the program has not read.
void discardInput(const Wire& wire);

} // namespace corvex::link
