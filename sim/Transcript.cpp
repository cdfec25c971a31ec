#include "sim/Transcript.h"

#include <algorithm>
#include <cstdio>

namespace corvex::sim {

void Transcript::record(Micros time, Direction direction, std::uint8_t byte) {
    if (recording_)
        entries_.push_back({time, direction, byte});
}

std::vector<TranscriptEntry> Transcript::entries() const {
    std::vector<TranscriptEntry> sorted = entries_;
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const TranscriptEntry& a, const TranscriptEntry& b) { return a.time < b.time; });
    return sorted;
}

Bytes Transcript::bytes(Direction direction) const {
    Bytes out;
    for (const TranscriptEntry& entry : entries())
        if (entry.direction == direction)
            out.push_back(entry.byte);
    return out;
}

namespace {

bool quotable(std::uint8_t b) {
    return b >= 0x20 && b <= 0x7E && b != '"' && b != '\\';
}

// Appends one byte to a line, opening or closing the quoted run as needed.
void appendByte(std::string& line, bool& inQuotes, std::uint8_t b) {
    if (quotable(b)) {
        if (!inQuotes) {
            if (!line.empty())
                line += ' ';
            line += '"';
            inQuotes = true;
        }
        line += static_cast<char>(b);
        return;
    }
    if (inQuotes) {
        line += '"';
        inQuotes = false;
    }
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", b);
    if (!line.empty())
        line += ' ';
    line += hex;
}

std::string formatBytes(std::span<const std::uint8_t> bytes) {
    std::string line;
    bool inQuotes = false;
    for (std::uint8_t b : bytes)
        appendByte(line, inQuotes, b);
    if (inQuotes)
        line += '"';
    return line;
}

} // namespace

std::string renderBytes(std::span<const std::uint8_t> bytes) {
    return formatBytes(bytes);
}

std::string render(const Transcript& transcript, RenderOptions options) {
    std::string out;
    const std::vector<TranscriptEntry> entries = transcript.entries();
    std::size_t i = 0;
    while (i < entries.size()) {
        std::size_t j = i;
        Bytes run;
        while (j < entries.size() && entries[j].direction == entries[i].direction &&
               (!options.withTimes || j == i ||
                entries[j].time - entries[j - 1].time <= options.sameLineWithin)) {
            run.push_back(entries[j].byte);
            ++j;
        }
        if (options.withTimes)
            out += std::to_string(entries[i].time.count()) + ' ';
        out += entries[i].direction == Direction::ToBoard ? "> " : "< ";
        out += formatBytes(run);
        out += '\n';
        i = j;
    }
    return out;
}

} // namespace corvex::sim
