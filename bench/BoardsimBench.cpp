// The program against boardsim, end to end: the real serial port, a pseudo-terminal and the
// emulated board on its 57600-baud wire, on the real clock. An exchange should take what the
// wire, the board's latency and the program's own pauses need and little more: `excess_us` is
// the mean time beyond that.

#include "forms/TestHost.h"
#include "link/wire/WireReceive.h"
#include "link/wire/WireSend.h"
#include "platform/TtyTransport.h"
#include "sim/Timing.h"
#include "support/BoardSimProcess.h"

#include <benchmark/benchmark.h>

#include <chrono>

using namespace corvex;

namespace {

constexpr double kByteUs = 1e-3 * static_cast<double>(sim::wireTime(sim::kBoardBaud).count());
constexpr double kLatencyUs = 100;

struct BoardsimLink {
    test::BoardSimProcess board{CORVEX_BINARY_DIR "/sim/boardsim", {"--chip", "PIC16F84A"}};
    platform::SystemClock clock;
    forms::TestHost host;
    std::unique_ptr<LinkState> link;

    BoardsimLink() {
        if (board.path().empty())
            return;
        const std::string path = board.path();
        link =
            std::make_unique<LinkState>([path](int) { return platform::TtyTransport::open(path); });
        link->MSCom.setCommPort(1);
        link->MSCom.setPortOpen(true);
        link->MSCom.setInputMode(platform::ComInputMode::Binary);
    }
    link::Wire wire() { return {link->MSCom, clock, host, *link}; }
};

// Runs exchange once an iteration, after the letters it needs (timed from its start), and
// reports the mean time beyond wireUs. exchange answers whether the reply came whole.
template <typename Exchange>
void measure(benchmark::State& state, const char* letters, Exchange exchange, double wireUs) {
    BoardsimLink board;
    if (!board.link) {
        state.SkipWithError("boardsim did not start");
        return;
    }
    double total = 0;
    for (auto _ : state) {
        link::discardInput(board.wire());
        if (*letters != 0)
            link::openExchange(board.wire(), link::kModeVpp, letters);
        const auto start = std::chrono::steady_clock::now();
        if (!exchange(board.wire()))
            state.SkipWithError("no whole reply");
        total += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                     .count();
    }
    state.counters["wire_us"] = wireUs;
    state.counters["excess_us"] = total / static_cast<double>(state.iterations()) - wireUs;
}

// "?" and its 18-byte answer: one byte out, the latency, 18 bytes back.
void BM_IdentityRoundTrip(benchmark::State& state) {
    measure(
        state, "",
        [](const link::Wire& wire) {
            link::sendLetters(wire, "?");
            return link::receive(wire, 18, link::kSingleReply).complete();
        },
        19 * kByteUs + kLatencyUs);
}
BENCHMARK(BM_IdentityRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

// The 64 locations of a PIC16F84A's EEPROM after "n" "r" "s" "d": the count's two bytes with
// the pause after the first, then 8 portions of 16 bytes, each released by the program's "@"
// after its 1 ms pause, and the end mark.
void BM_AcknowledgedEepromRead(benchmark::State& state) {
    measure(
        state, "rsd",
        [](const link::Wire& wire) {
            link::sendCount2(wire, 64);
            return link::receive(wire, 129, link::kData, link::AckPolicy::newMultiple(16))
                .complete();
        },
        1000 + 2 * kByteUs + 8 * (kLatencyUs + 16 * kByteUs + 1000 + kByteUs) - 1000 + kLatencyUs +
            kByteUs);
}
BENCHMARK(BM_AcknowledgedEepromRead)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace
