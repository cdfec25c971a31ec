#pragma once
// How long the program waits for the board. Every wait has a bound: the exchange's own where
// it states one, otherwise 10 s without a new byte for data and 3 s for a single reply. A wait
// ends as a time-out only when the time elapsed is strictly greater than the bound, measured
// on the monotonic clock.

#include "platform/Clock.h"

#include <chrono>
#include <cstddef>

namespace corvex::link {

// What a wait for n bytes measured from the last byte may last at most, per byte awaited, on
// top of its bound. A byte takes 174 us on the wire at 57600 bit/s; a 16-byte portion that the
// program releases with "@" takes about 35 ms through an adapter without low latency (16 ms of
// latency timer each way), about 2.2 ms a byte. 5 ms leaves room for a slow board and still
// ends a runaway wait.
inline constexpr platform::Micros kCeilingPerByte{5000};

// A byte on the board's line: ten bits at 57600 bit/s, 173.6 us, rounded down so that a rest
// of some bytes' time ends before the last of them can have come.
inline constexpr platform::Micros kByteTime{173};
// The longest rest of a wait between two looks at the window events, and how late the bytes a
// wait with a bound since the last byte waits for may be before it looks at the port again.
inline constexpr platform::Micros kLongestRest{20'000};

struct Bound {
    platform::Micros limit;
    // Measured from the last new byte instead of from the start of the wait: long transfers
    // may take as long as they need while the board keeps sending.
    bool sinceLastByte = false;

    static constexpr Bound total(std::chrono::milliseconds ms) {
        return {std::chrono::duration_cast<platform::Micros>(ms), false};
    }
    static constexpr Bound idle(std::chrono::milliseconds ms) {
        return {std::chrono::duration_cast<platform::Micros>(ms), true};
    }
    // True when elapsed time since from is past the bound (strictly greater).
    constexpr bool exceeded(platform::Micros from, platform::Micros now) const {
        return now - from > limit;
    }
    // The overall ceiling of a wait for count bytes, from its start. A bound measured from the
    // last byte never ends while a faulty board keeps sending (a flood that runs past an exact
    // count, a trickle of one byte every nine seconds); it still ends once the wait has lasted
    // its limit plus kCeilingPerByte for each byte awaited. A total bound is its own ceiling.
    constexpr platform::Micros ceiling(std::size_t count) const {
        return sinceLastByte ? limit + kCeilingPerByte * static_cast<long>(count) : limit;
    }
};

// For a reply of one or a few bytes whose exchange names no bound.
inline constexpr Bound kSingleReply = Bound::total(std::chrono::seconds(3));
// For data whose exchange names no bound.
inline constexpr Bound kData = Bound::idle(std::chrono::seconds(10));

} // namespace corvex::link
