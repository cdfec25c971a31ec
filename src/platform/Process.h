#pragma once
// Other programs started by this one: the assembler or compiler of the source tools, xdg-open.
// A program is always started from an argument vector, never from a shell command line, so
// that a path or option the user typed can never become a command.
//
// ProcessRunner is an interface so that tests can stand in for the programs.

#include <memory>
#include <string>
#include <vector>

namespace corvex::platform {

struct ProcessStatus {
    enum class State { Running, Exited, Killed };
    State state = State::Running;
    int code = 0; // the exit code when Exited, the signal number when Killed

    bool running() const { return state == State::Running; }
    bool exitedWith(int exitCode) const { return state == State::Exited && code == exitCode; }
};

// One started program. Letting go of it while the program still runs kills the program and
// collects it, so that no process is left behind unwaited (a zombie).
class Process {
public:
    virtual ~Process() = default;
    // How the program stands. With waitMs > 0 it waits at most that long for the end (without
    // spinning), else it only looks. Once ended, the same status is returned every time.
    virtual ProcessStatus poll(int waitMs = 0) = 0;
    // Ends the program at once (SIGKILL) if it still runs; poll() then reports Killed.
    virtual void kill() = 0;
    virtual int pid() const = 0;
};

struct ProcessStart {
    std::unique_ptr<Process> process; // empty when the program could not be started
    std::string error;                // why not, for a message or the log
    int errorNumber = 0;              // the errno behind error
};

class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;
    // Starts argv[0] (looked up in PATH when it holds no "/") with the arguments argv[1...]
    // as they stand, in workingFolder when that is not empty, with this program's environment.
    // A missing program or folder is reported here, not as an exit code.
    virtual ProcessStart start(const std::vector<std::string>& argv,
                               const std::string& workingFolder = {}) = 0;
};

// Starts real programs with posix_spawn.
class SystemProcessRunner final : public ProcessRunner {
public:
    ProcessStart start(const std::vector<std::string>& argv,
                       const std::string& workingFolder = {}) override;
};

} // namespace corvex::platform
