#include "sim/Turnarounds.h"

namespace corvex::sim {

std::vector<Micros> turnaroundTimes(const Transcript& transcript) {
    std::vector<Micros> times;
    const TranscriptEntry* before = nullptr;
    const std::vector<TranscriptEntry> entries = transcript.entries();
    for (const TranscriptEntry& entry : entries) {
        if (before != nullptr && before->direction == Direction::ToPc &&
            entry.direction == Direction::ToBoard)
            times.push_back(entry.time - before->time);
        before = &entry;
    }
    return times;
}

Turnarounds turnaroundsOf(const Transcript& transcript) {
    Turnarounds turnarounds;
    for (const Micros time : turnaroundTimes(transcript)) {
        ++turnarounds.count;
        turnarounds.total += time;
    }
    return turnarounds;
}

} // namespace corvex::sim
