#pragma once
// The board's timing: how soon it answers, how long its bytes take on the wire and how long it
// waits for a PC that has stopped in the middle of an exchange.

#include "sim/Bytes.h"

#include <chrono>

namespace corvex::sim {

// The board's line: 57600 bit/s, 8 data bits, no parity, one stop bit, so ten bits a byte.
inline constexpr unsigned kBoardBaud = 57600;
inline constexpr unsigned kBitsPerByte = 10;

// The wire time of one byte at baud bit/s (zero for a baud of 0: no wire time).
constexpr std::chrono::nanoseconds wireTime(unsigned baud) {
    if (baud == 0)
        return std::chrono::nanoseconds(0);
    return std::chrono::nanoseconds((kBitsPerByte * 1'000'000'000ull + baud / 2) / baud);
}

struct Timing {
    // From the byte that completes a command to the first byte of the board's answer.
    Micros replyLatency{100};
    // Wire time of one byte from the board to the PC and from the PC to the board. A byte
    // reaches the other end when its stop bit has gone; bytes queue on the line one after
    // another. Zero (the in-process tests) sends or takes a whole run at once.
    std::chrono::nanoseconds byteTime{0};
    std::chrono::nanoseconds inputByteTime{0};
    // How long the board waits for the rest of a command (its letters and parameters, which
    // the PC sends in one go) before it drops the exchange.
    Micros idleBound{2'000'000};
    // How long the board waits for a stream item or an acknowledgement. A PC on a loaded
    // machine may take seconds between two items and must still be able to feed its stream;
    // a PC that gave up is found at its next command long before this (its check's "*" breaks
    // a word item, any byte but "@" ends a reply), so the bound is for a PC that never comes
    // back and for streams of one-byte items.
    Micros streamBound{60'000'000};
    // The bytes of a data item answering a request leave the PC as one write; more line time
    // than this between two of them means they were not sent as one item.
    Micros itemGap{500};

    // Both directions at baud bit/s, 8N1.
    void setWire(unsigned baud) { byteTime = inputByteTime = wireTime(baud); }
};

} // namespace corvex::sim
