#pragma once
// How long the program waits for the board. Every wait has a bound: the exchange's own where
// it states one, otherwise 10 s without a new byte for data and 3 s for a single reply. A wait
// ends as a time-out only when the time elapsed is strictly greater than the bound, measured
// on the monotonic clock.

#include "platform/Clock.h"

#include <chrono>

namespace corvex::link {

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
    bool exceeded(platform::Micros from, platform::Micros now) const { return now - from > limit; }
};

// For a reply of one or a few bytes whose exchange names no bound.
inline constexpr Bound kSingleReply = Bound::total(std::chrono::seconds(3));
// For data whose exchange names no bound.
inline constexpr Bound kData = Bound::idle(std::chrono::seconds(10));

} // namespace corvex::link
