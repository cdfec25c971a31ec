#pragma once
// The wire primitives on the board emulator without an App: a port that reaches a sim::Board
// through SimTransport on a virtual clock, a TestHost for the window events, and the link's
// values. The port is COM kComNo and starts closed. Like BoardBench, a look at the clock costs
// no time.

#include "forms/TestHost.h"
#include "link/wire/LinkState.h"
#include "link/wire/Wire.h"
#include "platform/Clock.h"
#include "support/SimBoardLine.h"

namespace corvex::test {

class WireBench : public SimBoardLine {
public:
    static constexpr int kComNo = 3;

    explicit WireBench(sim::BoardConfig config = {});

    link::Wire wire() { return {link_.MSCom, clock_, host_, link_}; }
    LinkState& link() { return link_; }
    platform::VirtualClock& clock() { return clock_; }
    forms::TestHost& host() { return host_; }

private:
    platform::VirtualClock clock_{kBenchPollStep};
    forms::TestHost host_;
    LinkState link_;
};

} // namespace corvex::test
