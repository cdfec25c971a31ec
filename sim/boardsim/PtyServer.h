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
    // Closes the master: the program sees the device vanish.
    void hangUp();

private:
    int master_ = -1;
    int slave_ = -1;
    std::string path_;
};

// Runs until SIGINT or SIGTERM (returns 0) or until the board disconnects (hangs up, returns
// 0); returns 1 when the signals or the pty cannot be set up.
int serve(Board& board, Pty& pty);

} // namespace corvex::sim::boardsim
