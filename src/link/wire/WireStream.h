#pragma once
// A write stream paced by the board: after the command the board asks for each unit (a word,
// an EEPROM location, a block) with a request byte, and the program sends the unit only after
// the request has arrived. After the last unit the board closes with "@". What more than one
// byte in place of a request means differs between streams: the stream's request rule names
// the forms it knows. Bytes of none of them end the stream: once the board has sent something
// other than a request it no longer waits for a unit, and it would take the unit's bytes as
// commands.

#include "link/wire/Wire.h"
#include "link/wire/WireBound.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace corvex::link {

enum class RequestKind {
    Next,       // send the next unit
    Abort,      // the board gave up
    Failure,    // the board reports a failed write and what it read back
    Unexpected, // bytes of none of the stream's forms: the board is not asking for a unit
};

// How a stream reads the bytes that arrive where it waits for a request. One byte alone is
// always a request, whatever its value; more than one byte is the rule's abort, failure or stop
// form, or else an unexpected reply.
enum class RequestRule : std::uint8_t {
    // No form of more than one byte (the 12-bit configuration word, the PIC18 blocks).
    RequestOnly,
    // "@" followed by more bytes: the board gave up (the 14-bit program-memory streams).
    AtAndMoreAborts,
    // The same, looked at only in the reply to the command: the PIC18 panel stream, whose
    // replies to its blocks are not examined. Without units that reply is the closing one.
    FirstAtAndMoreAborts,
    // "*" followed by more bytes: a failed write, with the bytes the board read back (the
    // EEPROM streams, the PIC18 configuration).
    StarAndMoreFails,
    // More than one byte whose third is "@", or fewer than three: abort (the 12-bit program
    // stream).
    TwelveBitAborts,
    // Exactly four bytes: the board stopped the stream and they are its closing reply (the
    // 14-bit configuration blocks).
    FourBytesStop,
    // No requests: each unit goes out after the plan's lead pause, and nothing the board sends
    // is read before its closing reply (the PIC16F7x7 configuration words).
    Timed,
};

// The board sends a report a byte at a time: a lone byte is read again after this pause before
// the rule judges it, so that a report is judged whole and not as a request. The board asks
// for every unit of a stream with the same byte: once the first request has shown it, a lone
// byte of that value is taken at once, unless it may begin one of the rule's reports.
inline constexpr int kReportGapMs = 2;

// What rule makes of the bytes read in place of the request for unit.
RequestKind classify(RequestRule rule, std::size_t unit, const std::vector<std::uint8_t>& got);

struct StreamPlan {
    // Every unit's bytes, in the order they go out; units.size() / unitSize units.
    std::span<const std::uint8_t> units;
    std::size_t unitSize = 2;
    RequestRule rule = RequestRule::RequestOnly;
    // After each unit (0: none, the next request paces the stream).
    int unitPauseMs = 0;
    // Before each unit of a timed stream: the time the board takes to program the one before.
    int unitLeadPauseMs = 0;
    // Called once unit k has gone out (progress), while the board takes it in: a repaint it
    // causes never stands between the board's request and the program's answer.
    std::function<void(std::size_t unit)> unitSent;
    Bound requestBound = Bound::total(std::chrono::seconds(10));
    Bound endBound = Bound::total(std::chrono::seconds(10));
    // A pause between the closing reply's first byte and reading it, so that a reply of more
    // than one byte is read whole.
    int closingPauseMs = 0;

    std::size_t count() const { return unitSize == 0 ? 0 : units.size() / unitSize; }
};

struct StreamResult {
    enum class Outcome {
        Ok,
        RequestTimedOut, // no request for unit `unit` within the bound
        Aborted,         // the rule read an abort at unit `unit`
        Failed,          // the rule read a failure report at unit `unit`
        Unexpected,      // bytes of none of the rule's forms in place of the request for `unit`
        EndTimedOut,     // no closing byte after the last unit
        NoEndMark,       // the closing reply does not begin with "@"
        PortLost,        // the port failed, or a unit could not go out
    };
    Outcome outcome = Outcome::Ok;
    // The unit whose request was awaited when the stream stopped (units when it reached the end).
    std::size_t unit = 0;
    // The bytes read at the last request or the closing reply (also in Rx_Buffer).
    std::vector<std::uint8_t> received;
    bool ok() const { return outcome == Outcome::Ok; }
};

// Runs the stream after the caller has sent the command and its counts. Window events run
// once before each wait for a request and inside every wait.
StreamResult stream(const Wire& wire, const StreamPlan& plan);

} // namespace corvex::link
