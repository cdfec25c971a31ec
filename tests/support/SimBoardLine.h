#pragma once
// The emulated board at the far end of the test's serial line, and what went over the wire:
// the common part of the benches that talk to a board.

#include "sim/Board.h"
#include "support/SimTransport.h"

#include <memory>
#include <string>

namespace corvex::test {

// Looking at a bench's clock costs no time: only sleeps and waits on the port move it, so the
// times of a transcript follow from the exchange alone.
inline constexpr platform::Micros kBenchPollStep{0};

// A board that answers "?" with identity.
sim::BoardConfig withIdentity(std::string identity);

class SimBoardLine {
public:
    explicit SimBoardLine(sim::BoardConfig config) : board_(std::move(config)) {}

    sim::Board& board() { return board_; }
    SimLine& line() { return *line_; }

    // Every byte on the wire so far, one line per run of one direction (sim::render).
    std::string transcript() const;
    // The PC's bytes so far, in order.
    std::string sent() const;
    // Forgets the transcript, e.g. after a test's setup exchanges.
    void clearTranscript() { board_.transcript().clear(); }

protected:
    // Serves COM comNo with the board on clock.
    platform::PortFactory ports(platform::VirtualClock& clock, int comNo) {
        return simPortFactory(board_, clock, comNo, line_);
    }

private:
    sim::Board board_;
    std::shared_ptr<SimLine> line_ = std::make_shared<SimLine>();
};

} // namespace corvex::test
