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
    bool listChips = false;
    bool help = false;
};

// Parses the arguments after the program name; on a mistake returns nullopt and says why in
// error.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);

std::string usage();

} // namespace corvex::sim::boardsim
