#pragma once
// Stands in for the programs a test would start: records every start and plays a scripted
// outcome, so that tests of the source tools or of shell open need no real program.

#include "platform/Process.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace corvex::test {

class FakeProcessRunner final : public platform::ProcessRunner {
public:
    // What became of one start.
    struct Record {
        std::vector<std::string> argv;
        std::string workingFolder;
        int polls = 0;
        bool killed = false;
        bool releasedWhileRunning = false; // the handle was let go before the end
    };

    // Outcome of the following starts: refused with errorNumber when it is not 0; otherwise
    // running for runningPolls polls (-1: until killed), then ending with endStatus.
    int errorNumber = 0;
    int runningPolls = 0;
    platform::ProcessStatus endStatus{platform::ProcessStatus::State::Exited, 0};
    // Runs at each start that is not refused, with its argument vector and folder: what the
    // program would have done (a test's stand-in for an assembler writes its HEX file here).
    std::function<void(const std::vector<std::string>&, const std::string&)> onStart;

    platform::ProcessStart start(const std::vector<std::string>& argv,
                                 const std::string& workingFolder = {}) override;

    const std::vector<std::shared_ptr<Record>>& records() const { return records_; }

private:
    std::vector<std::shared_ptr<Record>> records_;
};

} // namespace corvex::test
