#pragma once
// Runs a peer tool (srec_cat, gpasm) from an argument vector for a test and collects what it
// wrote, with no shell in between.

#include <string>
#include <vector>

namespace corvex::test {

struct ToolRun {
    bool started = false;
    int exitCode = -1;
    std::string out;
    std::string err;
};

ToolRun runTool(const std::vector<std::string>& argv);

} // namespace corvex::test
