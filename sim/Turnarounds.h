#pragma once
// The turnarounds of an exchange: each time the PC's byte follows the board's, the time from
// the board's last byte to the PC's answer, as the transcript holds them (the board's byte when
// it was due on the line, the PC's when it had reached the board). The same bytes exchanged on
// the virtual clock and on the real one differ in these times by what the PC, the line and the
// board itself cost beyond the exchange's own pauses.

#include "sim/Transcript.h"

#include <cstddef>
#include <vector>

namespace corvex::sim {

struct Turnarounds {
    std::size_t count = 0;
    Micros total{0};
};

Turnarounds turnaroundsOf(const Transcript& transcript);

// Each turnaround's length, in the transcript's order.
std::vector<Micros> turnaroundTimes(const Transcript& transcript);

} // namespace corvex::sim
