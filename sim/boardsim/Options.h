#pragma once
// boardsim's command line.

#include "sim/Board.h"

#include <optional>
#include <string>
#include <vector>

namespace corvex::sim::boardsim {

struct Options {
    BoardConfig board;
    std::vector<Fault> faults;
    std::string transcriptPath;
    // Where to write the timing report on exit (Lateness.h); empty: none.
    std::string timingReportPath;
    // Where to write each turnaround's length on exit; empty: nowhere.
    std::string turnaroundsPath;
    // Ask for real-time scheduling.
    bool realtime = false;
    // --spare-chip: a second chip of the socket's device, from another lot, waits beside the
    // socket; SIGUSR1 swaps the two.
    bool spareChip = false;
    // --load: the HEX file to write into the chip before the board starts, and its text.
    std::string hexPath;
    std::string hexText;
    // The device names, in the database's order, when --list-chips asked for them.
    std::optional<std::vector<std::string>> chipList;
    bool help = false;
};

// The options, or why the arguments could not be read.
struct ParsedOptions {
    std::optional<Options> options;
    std::string error;
};

// Reads the arguments after the program name. The board runs on the 57600-baud wire unless
// --baud says otherwise.
ParsedOptions parseOptions(const std::vector<std::string>& args);

std::string usage();

} // namespace corvex::sim::boardsim
