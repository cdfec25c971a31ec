#pragma once
// A write stream paced by the board: after the command the board asks for each unit (a word,
// an EEPROM location, a block) with a request byte, and the program sends the unit only after
// the request has arrived. After the last unit the board closes with "@". What counts as an
// abort or a failure report instead of a request differs between streams, so the caller
// classifies each request.

#include "link/wire/Wire.h"
#include "link/wire/WireBound.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace corvex::link {

enum class RequestKind {
    Next,    // send the next unit
    Abort,   // the board gave up (e.g. "@" and more bytes)
    Failure, // the board reports a failed write (e.g. "*" and the bytes it read back)
};

struct StreamPlan {
    std::size_t units = 0;
    // The bytes of unit k (required when units > 0), sent as one output with no pause: the next
    // request paces the stream.
    std::function<std::vector<std::uint8_t>(std::size_t unit)> unit;
    // Classifies the bytes read when the request for unit k arrived; empty: always Next.
    std::function<RequestKind(std::size_t unit, const std::vector<std::uint8_t>& got)> classify;
    // Called after a request was accepted, before unit k is sent (progress, window events).
    std::function<void(std::size_t unit)> beforeSend;
    Bound requestBound = Bound::total(std::chrono::seconds(10));
    Bound endBound = Bound::total(std::chrono::seconds(10));
};

struct StreamResult {
    enum class Outcome {
        Ok,
        RequestTimedOut, // no request for unit `unit` within the bound
        Aborted,         // the classifier said Abort at unit `unit`
        Failed,          // the classifier said Failure at unit `unit`
        EndTimedOut,     // no closing byte after the last unit
        NoEndMark,       // the closing reply does not begin with "@"
        PortLost,
    };
    Outcome outcome = Outcome::Ok;
    // The unit whose request was awaited when the stream stopped (units when it reached the end).
    std::size_t unit = 0;
    // The bytes read at the last request or the closing reply (also in Rx_Buffer).
    std::vector<std::uint8_t> received;
    bool ok() const { return outcome == Outcome::Ok; }
};

// Runs the stream after the caller has sent the command and its counts.
StreamResult stream(const Wire& wire, const StreamPlan& plan);

} // namespace corvex::link
