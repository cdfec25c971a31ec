#pragma once
// Serves a Board on a pseudo-terminal with the real steady clock until a signal ends it.

#include "sim/Board.h"
#include "sim/boardsim/Lateness.h"

#include <functional>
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

// SIGINT and SIGTERM, which end the server, and SIGUSR1, which swaps the chips, as a descriptor
// to poll, blocked from the start so that a signal arriving any time after the pty path is
// printed is handled cleanly.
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

// Asks for real-time scheduling (the lowest FIFO priority), so that a busy machine does not
// hold the board's bytes past their time; false where it is not allowed.
bool runInRealTime();

// A sleeper wakes some tens of microseconds after its timer, a few hundred on a busy virtual
// machine even with real-time scheduling: the server wakes this much ahead of a byte's time
// and waits out the rest awake, so that the byte goes out on time. Without real-time
// scheduling a longer wait awake would only be cut short by the scheduler.
inline constexpr Micros kWakeAhead{60};
inline constexpr Micros kRealTimeWakeAhead{300};

// Runs until a stop signal or until the board disconnects (after the program has read what
// the board sent before it went, the pty hangs up). Each byte goes out at the time the board's
// wire model gives it, the server waking wakeAhead before it; lateness counts how late it
// went all the same. SIGUSR1 calls swapChips.
void serve(Board& board, Pty& pty, const StopSignals& stop, Micros wakeAhead, Lateness& lateness,
           const std::function<void()>& swapChips);

} // namespace corvex::sim::boardsim
