#pragma once
// Serves a Board on a pseudo-terminal with the real steady clock until a signal ends it.

#include "sim/Board.h"

#include <string>

namespace corvex::sim::boardsim {

// An open pseudo-terminal pair. The server keeps the slave side open too, so that a program
// closing and reopening the port never leaves the master hung up.
class Pty {
public:
    Pty();
    ~Pty();
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    bool ok() const { return master_ >= 0; }
    const std::string& path() const { return path_; }
    int master() const { return master_; }
    // Bytes written to the master that the program has not read yet.
    int unread() const;
    // Closes the master: the program sees the device vanish.
    void hangUp();

private:
    int master_ = -1;
    int slave_ = -1;
    std::string path_;
};

// SIGINT and SIGTERM as a descriptor to poll, blocked from the start so that a signal arriving
// any time after the pty path is printed ends the server cleanly.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    bool ok() const { return fd_ >= 0; }
    int fd() const { return fd_; }

private:
    int fd_ = -1;
};

// Runs until a stop signal or until the board disconnects (after the program has read what
// the board sent before it went, the pty hangs up).
void serve(Board& board, Pty& pty, const StopSignals& stop);

} // namespace corvex::sim::boardsim
