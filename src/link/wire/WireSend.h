#pragma once
// What the program sends to the board: command letters and parameter bytes, each its own
// output followed by a 1 ms pause (the board takes them one at a time), the power-mode
// letter that opens a device exchange, and the "@" that releases the next portion of a reply.
//
// Each send answers the port's error at once: a sequence stops at the first output that fails
// (the port closed, the adapter pulled, a driver that takes no more), without its pause, so
// the caller ends the exchange instead of waiting for a reply that cannot come.

#include "link/wire/Wire.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace corvex::link {

inline constexpr std::uint8_t kEndMark = 0x40; // "@"

// The mode letters that open a device exchange: "n" for the power-up order "VPP", "N" for the
// other order.
inline constexpr char kModeVpp = 'n';
inline constexpr char kModeVdd = 'N';

// kModeVpp when the device's power-up order is exactly "VPP", otherwise kModeVdd.
char modeLetter(std::string_view powerMode);

// How an exchange begins. Most exchanges drop stale input before the mode letter; some also
// after it, some continue without a new mode letter or keep what is waiting.
struct Opening {
    bool discardBefore = true;
    bool modeLetter = true;
    bool discardAfterMode = false;
};

using platform::PortError;

// Makes Tx_Buffer one byte long and sends the mode letter mode (unless opening says not to),
// then the command letters.
PortError openExchange(const Wire& wire, char mode, std::string_view letters, Opening opening = {});
// Each letter as its own output, followed by 1 ms; the last letter by lastPauseMs instead.
PortError sendLetters(const Wire& wire, std::string_view letters, int lastPauseMs = 1);
// One parameter byte through a one-byte Tx_Buffer, followed by 1 ms.
PortError sendByte(const Wire& wire, std::uint8_t value);
// A two-byte count, high byte first, one byte per output.
PortError sendCount2(const Wire& wire, std::uint16_t count);
// Bits 16-23, 8-15 and 0-7 of value, one byte per output.
PortError sendCount3(const Wire& wire, std::uint32_t value);
// Several bytes as one output (a data word or block answering a request), followed by
// pauseMs (0: none, the next request paces the stream).
PortError sendBlock(const Wire& wire, std::span<const std::uint8_t> bytes, int pauseMs);
// The program's acknowledgement: 1 ms, then "@"; without the pause where the exchange sends
// it at once (the PIC18 program-memory chunks).
PortError acknowledge(const Wire& wire, bool pauseFirst = true);
// Drops whatever the board has sent and the program has not read.
void discardInput(const Wire& wire);

// A pause of ms that runs the window events first (DoEventsWithin the pause, which runs them
// when they are due and fit in it): the events take part of the pause, which the board's timing
// asks for anyway, instead of adding to the time the program takes to answer the board.
void pauseWithEvents(const Wire& wire, int ms);

} // namespace corvex::link
