#pragma once
// Every byte that crossed the wire, in both directions, with the time it crossed.

#include "sim/Bytes.h"

#include <string>
#include <vector>

namespace corvex::sim {

enum class Direction {
    ToBoard, // sent by the PC
    ToPc,    // sent by the board
};

struct TranscriptEntry {
    Micros time;
    Direction direction;
    std::uint8_t byte;
};

class Transcript {
public:
    void record(Micros time, Direction direction, std::uint8_t byte);
    // The entries in time order; bytes of the same time keep the order they were recorded in,
    // so a board byte sent without latency follows the PC byte that caused it.
    std::vector<TranscriptEntry> entries() const;
    // The bytes of one direction, in order.
    Bytes bytes(Direction direction) const;
    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    // A long-running board (boardsim) keeps no transcript unless asked to.
    void setRecording(bool on) { recording_ = on; }

private:
    std::vector<TranscriptEntry> entries_;
    bool recording_ = true;
};

struct RenderOptions {
    // Prefix each line with the time of its first byte in microseconds and start a new line
    // whenever the time moves on by more than sameLineWithin; without times a line is one run
    // of one direction.
    bool withTimes = false;
    // With times: bytes this close to the one before share its line (the bytes of one write
    // arrive one wire time apart).
    Micros sameLineWithin{0};
};

// Text for byte-exact test expectations, one line per run:
//   > "***?"
//   < "QX-BRD877A V6.76" 0D 0A
// ">" is the PC sending, "<" the board. Printable ASCII (other than the double quote and the
// backslash) is quoted, every other byte is two upper-case hexadecimal digits.
std::string render(const Transcript& transcript, RenderOptions options = {});

// The same form for a plain byte sequence, without direction: "QX" 0D 0A.
std::string renderBytes(std::span<const std::uint8_t> bytes);

} // namespace corvex::sim
