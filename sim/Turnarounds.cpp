#include "sim/Turnarounds.h"

namespace corvex::sim {

Turnarounds turnaroundsOf(const Transcript& transcript) {
    Turnarounds turnarounds;
    const TranscriptEntry* before = nullptr;
    for (const TranscriptEntry& entry : transcript.entries()) {
        if (before != nullptr && before->direction == Direction::ToPc &&
            entry.direction == Direction::ToBoard) {
            ++turnarounds.count;
            turnarounds.total += entry.time - before->time;
        }
        before = &entry;
    }
    return turnarounds;
}

} // namespace corvex::sim
