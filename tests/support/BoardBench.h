#pragma once
// An App wired to the board emulator for board tests: the main window's port reaches a
// sim::Board through SimTransport on a virtual clock, message boxes go to a TestHost,
// settings stay in memory, shell opens are recorded. The board is found on COM kComNo
// (settings6.ComNo and MSCom's port number are set; the port starts closed).
//
// Looking at the clock costs no time here: only sleeps and waits on the port move it, so the
// times of a transcript follow from the exchange alone. A loop that polls the clock without
// sleeping or waiting on the port would never end; the wire primitives never do that.

#include "app/App.h"
#include "sim/Board.h"
#include "support/FakeProcessRunner.h"
#include "support/SimTransport.h"

#include <memory>
#include <string>

namespace corvex::test {

// A board that answers "?" with identity.
sim::BoardConfig withIdentity(std::string identity);

class BoardBench {
public:
    static constexpr int kComNo = 3;

    explicit BoardBench(sim::BoardConfig config = {});

    App& app() { return *app_; }
    sim::Board& board() { return board_; }
    platform::VirtualClock& clock() { return *clock_; }
    forms::TestHost& host() { return *host_; }
    platform::MemorySettingsStore& store() { return *store_; }
    SimLine& line() { return *line_; }
    // What the program asked the desktop to start (shell open).
    FakeProcessRunner& processes() { return *processes_; }

    // Every byte on the wire so far, one line per run of one direction (sim::render).
    std::string transcript() const;
    // The PC's bytes so far, in order.
    std::string sent() const;
    // Forgets the transcript, e.g. after a test's setup exchanges.
    void clearTranscript() { board_.transcript().clear(); }

private:
    sim::Board board_;
    std::shared_ptr<SimLine> line_ = std::make_shared<SimLine>();
    platform::VirtualClock* clock_;
    forms::TestHost* host_;
    platform::MemorySettingsStore* store_;
    FakeProcessRunner* processes_;
    std::unique_ptr<App> app_;
};

} // namespace corvex::test
