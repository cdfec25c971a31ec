#pragma once
// How long the PC sent nothing before the last time it sent some bytes: the pause a
// procedure made before a command, a parameter or a data unit, read from the board's
// transcript.

#include "sim/Transcript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvex::test {

// The gap between the byte sent before the last send of bytes and its first byte.
inline sim::Micros quietBefore(const sim::Transcript& transcript, const std::string& bytes) {
    std::string sent;
    std::vector<sim::Micros> times;
    for (const sim::TranscriptEntry& entry : transcript.entries())
        if (entry.direction == sim::Direction::ToBoard) {
            sent.push_back(static_cast<char>(entry.byte));
            times.push_back(entry.time);
        }
    const std::size_t found = sent.rfind(bytes);
    if (found == std::string::npos || found == 0) {
        ADD_FAILURE() << "not sent after another byte";
        return {};
    }
    return times[found] - times[found - 1];
}

} // namespace corvex::test
