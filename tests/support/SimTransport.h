#pragma once
// The serial line of the tests: the program's SerialPort talks to the board emulator in
// process, on a virtual clock. A read that would block moves the clock on to the board's next
// byte, or byte by byte until the wake count has come as a terminal's driver wakes its reader
// (at most by the time asked), so the board's delayed replies come out by the clock and a
// silent board costs no real time.

#include "platform/Clock.h"
#include "platform/PortFactory.h"
#include "platform/Transport.h"
#include "sim/Board.h"

#include <memory>

namespace corvex::test {

// What the two ends of the line share.
struct SimLine {
    int openers = 0;
    bool heldByOther = false; // another program has the port open
    bool rts = false;
    int reads = 0; // the program's reads of the line, as a driver would count its read calls
};

class SimTransport final : public platform::Transport {
public:
    SimTransport(sim::Board& board, platform::VirtualClock& clock, std::shared_ptr<SimLine> line);
    ~SimTransport() override;
    SimTransport(const SimTransport&) = delete;
    SimTransport& operator=(const SimTransport&) = delete;

    platform::PortError write(std::span<const std::uint8_t> bytes) override;
    platform::PortError read(std::vector<std::uint8_t>& out, platform::Micros wait) override;
    void setWakeCount(std::size_t count) override { wakeCount_ = count; }
    platform::PortError setRts(bool on) override;
    void discardInput() override;
    void discardOutput() override {}

private:
    // Hands the board's bytes due by now to out.
    void collect(std::vector<std::uint8_t>& out);

    sim::Board& board_;
    platform::VirtualClock& clock_;
    std::shared_ptr<SimLine> line_;
    std::size_t wakeCount_ = 1;
};

// Serves COM comNo with the board, one opener at a time like a tty: a second open, or one while
// another program holds the line, is InUse; after the board's disconnect, NoSuchDevice.
platform::PortFactory simPortFactory(sim::Board& board, platform::VirtualClock& clock, int comNo,
                                     std::shared_ptr<SimLine> line);

} // namespace corvex::test
