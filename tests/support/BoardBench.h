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
#include "forms/TestHost.h"
#include "support/FakeProcessRunner.h"
#include "support/SimBoardLine.h"

#include <memory>

namespace corvex::test {

class BoardBench : public SimBoardLine {
public:
    static constexpr int kComNo = 3;

    // folders: where the App finds its documents and program folders (none by default).
    explicit BoardBench(sim::BoardConfig config = {}, platform::Folders folders = {});

    App& app() { return *app_; }
    platform::VirtualClock& clock() { return *clock_; }
    forms::TestHost& host() { return *host_; }
    platform::MemorySettingsStore& store() { return *store_; }
    // What the program asked the desktop to start (shell open).
    FakeProcessRunner& processes() { return *processes_; }

private:
    platform::VirtualClock* clock_;
    forms::TestHost* host_;
    platform::MemorySettingsStore* store_;
    FakeProcessRunner* processes_;
    std::unique_ptr<App> app_;
};

} // namespace corvex::test
