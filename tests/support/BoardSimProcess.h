#pragma once
// The boardsim program as a child process for end-to-end tests: started with posix_spawn, its
// pseudo-terminal path read from its standard output, ended (SIGTERM, then reaped) when this
// goes away.

#include <string>
#include <sys/types.h>
#include <vector>

namespace corvex::test {

class BoardSimProcess {
public:
    // Starts the boardsim program at program with args. path() is empty when it could not be
    // started or printed no path within a few seconds.
    explicit BoardSimProcess(const std::string& program, const std::vector<std::string>& args = {});
    ~BoardSimProcess();
    BoardSimProcess(const BoardSimProcess&) = delete;
    BoardSimProcess& operator=(const BoardSimProcess&) = delete;

    const std::string& path() const { return path_; }
    // Ends the board and returns its exit status (as waitpid reports it), or -1.
    int stop();

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string path_;
};

} // namespace corvex::test
