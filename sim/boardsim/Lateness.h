#pragma once
// How late boardsim's bytes reach the pseudo-terminal against the board's schedule (its wire
// model, latency and programming times), byte by byte, and the report of a session written on
// exit: what a benchmark reads to tell the program's cost from the emulator's own.

#include "sim/Turnarounds.h"

#include <cstddef>
#include <string>
#include <vector>

namespace corvex::sim::boardsim {

class Lateness {
public:
    // bytes that went out late after their time.
    void record(Micros late, std::size_t bytes);

    std::size_t bytes() const { return bytes_; }
    Micros mean() const;
    // The lateness that the given share (0 to 1) of the bytes kept within.
    Micros percentile(double share) const;
    Micros max() const { return max_; }

private:
    // Bytes by whole microseconds late; the last bucket holds every later one.
    static constexpr std::size_t kBuckets = 10'000;
    std::vector<std::size_t> histogram_ = std::vector<std::size_t>(kBuckets);
    std::size_t bytes_ = 0;
    Micros total_{0};
    Micros max_{0};
};

// One "name value" line each: the bytes sent, their lateness (mean, 50th, 90th and 99th
// percentile, largest) in microseconds, the transcript's turnarounds and their total, and
// whether the server ran with real-time scheduling.
std::string timingReport(const Lateness& lateness, const Turnarounds& turnarounds, bool realtime);

} // namespace corvex::sim::boardsim
