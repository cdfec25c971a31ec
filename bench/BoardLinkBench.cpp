// What waiting for the board costs: the program waits on a real pseudo-terminal whose board
// stays silent, and on one that streams a long acknowledged reply. A wait should cost almost
// no CPU (it blocks on the port between polls) and a reply should take the wire's time and
// little more.

#include "forms/TestHost.h"
#include "link/wire/WireReceive.h"
#include "link/wire/WireSend.h"
#include "platform/TtyTransport.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <thread>
#include <unistd.h>

using namespace corvex;
using namespace std::chrono_literals;

namespace {

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A pseudo-terminal whose far end the benchmark plays, and a link whose COM1 is its near end.
struct PtyBoard {
    int master = -1;
    int slave = -1;
    platform::SystemClock clock;
    forms::TestHost host;
    std::unique_ptr<LinkState> link;

    PtyBoard() {
        char name[256] = {};
        if (openpty(&master, &slave, name, nullptr, nullptr) != 0)
            return;
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        const std::string path = name;
        link =
            std::make_unique<LinkState>([path](int) { return platform::TtyTransport::open(path); });
        link->MSCom.setCommPort(1);
        link->MSCom.setPortOpen(true);
    }
    link::Wire wire() { return {link->MSCom, clock, host, *link}; }
    ~PtyBoard() {
        link.reset();
        if (slave >= 0)
            close(slave);
        if (master >= 0)
            close(master);
    }
};

void BM_SilentBoardWait(benchmark::State& state) {
    PtyBoard board;
    if (!board.link) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadCpuSeconds();
        const auto reply =
            link::waitFor(board.wire(), 1, link::Bound::total(std::chrono::milliseconds(50)));
        cpu += threadCpuSeconds() - cpuStart;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(reply);
    }
    state.counters["cpu_share"] = wall > 0 ? cpu / wall : 0;
}
BENCHMARK(BM_SilentBoardWait)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// The far end sends n bytes in 16-byte portions, each after the program's "@", then the end
// mark: an EEPROM read of n / 2 locations.
void BM_AcknowledgedReply(benchmark::State& state) {
    PtyBoard board;
    if (!board.link) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    const auto n = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        std::atomic<bool> done{false};
        std::thread far([&] {
            std::vector<std::uint8_t> portion(16, 0x5A);
            std::size_t sent = 0;
            while (sent < n && !done) {
                if (write(board.master, portion.data(), portion.size()) > 0)
                    sent += portion.size();
                char ack = 0;
                pollfd p{board.master, POLLIN, 0};
                while (!done &&
                       !(poll(&p, 1, 10) > 0 && read(board.master, &ack, 1) == 1 && ack == '@')) {
                }
            }
            const char mark = '@';
            if (write(board.master, &mark, 1) != 1)
                done = true;
        });
        const auto reply =
            link::receive(board.wire(), n + 1, link::kData, link::AckPolicy::newMultiple(16));
        done = true;
        far.join();
        if (!reply.complete())
            state.SkipWithError("reply incomplete");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * (n + 1)));
}
BENCHMARK(BM_AcknowledgedReply)->Arg(256)->Arg(2048)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
