// What waiting for the board costs. The program waits on a real pseudo-terminal whose board
// stays silent, through the Qt host as the program does and through the plain wait of the
// hostless tests: a silent wait should cost almost no CPU, since nothing wakes the program
// until a byte, a window event or the deadline. The 1 ms pauses that pace every letter should
// last 1 ms and little more, and a reply should take the wire's time and little more.
//
// Counters: cpu_percent is the process's CPU time over the wall time of the waits, in percent
// of one core; overshoot_us_mean and overshoot_us_max are how much longer than 1 ms a pause
// took, at the kernel's default timer slack (50 us) and at the program's (1 us).

#include "ProcessCpu.h"
#include "forms/TestHost.h"
#include "gui/QtHost.h"
#include "link/wire/WireReceive.h"
#include "link/wire/WireSend.h"
#include "platform/TimerSlack.h"
#include "platform/TtyTransport.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/prctl.h>
#include <thread>
#include <unistd.h>

using namespace corvex;
using namespace std::chrono_literals;

using bench::processCpuSeconds;

namespace {

// A pseudo-terminal whose far end the benchmark plays, and a link whose COM1 is its near end.
struct PtyBoard {
    int master = -1;
    int slave = -1;
    platform::SystemClock clock;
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
    link::Wire wire(forms::Host& host) { return {link->MSCom, clock, host, *link}; }
    ~PtyBoard() {
        link.reset();
        if (slave >= 0)
            close(slave);
        if (master >= 0)
            close(master);
    }
};

// A Qt application on the offscreen platform unless a display is chosen.
struct QtSession {
    int argc = 1;
    char name[16] = "BoardLinkBench";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> application;
    std::unique_ptr<gui::QtHost> host;

    QtSession() {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        application = std::make_unique<QApplication>(argc, argv);
        host = std::make_unique<gui::QtHost>("BoardLinkBench");
    }
    ~QtSession() { host.reset(); }
};

// One 5 s wait for a reply that never comes, as the program waits for a silent board.
void silentWait(benchmark::State& state, forms::Host& host) {
    PtyBoard board;
    if (!board.link) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = processCpuSeconds();
        const auto reply = link::waitFor(board.wire(host), 1, link::Bound::total(5s));
        cpu += processCpuSeconds() - cpuStart;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (reply.end != link::WaitEnd::TimedOut)
            state.SkipWithError("the silent board answered");
    }
    state.counters["cpu_percent"] = wall > 0 ? 100 * cpu / wall : 0;
}

void BM_SilentBoardWaitQtHost(benchmark::State& state) {
    QtSession qt;
    silentWait(state, *qt.host);
}
BENCHMARK(BM_SilentBoardWaitQtHost)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_SilentBoardWaitWithoutWindows(benchmark::State& state) {
    forms::TestHost host;
    silentWait(state, host);
}
BENCHMARK(BM_SilentBoardWaitWithoutWindows)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// The pause after every letter; argument 0: the kernel's default slack, 1: the program's.
void BM_OneMillisecondPause(benchmark::State& state) {
    constexpr unsigned long kDefaultSlackNanos = 50'000;
    if (state.range(0) == 0)
        prctl(PR_SET_TIMERSLACK, kDefaultSlackNanos, 0, 0, 0);
    else if (!platform::tightenTimerSlack())
        state.SkipWithError("the kernel keeps its timer slack");
    platform::SystemClock clock;
    double total = 0;
    double worst = 0;
    std::int64_t pauses = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        clock.sleep(1);
        const double over =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count() -
            1000.0;
        total += over;
        worst = std::max(worst, over);
        ++pauses;
    }
    state.counters["overshoot_us_mean"] = pauses > 0 ? total / static_cast<double>(pauses) : 0;
    state.counters["overshoot_us_max"] = worst;
    prctl(PR_SET_TIMERSLACK, 0UL, 0, 0, 0); // back to the thread's default
}
BENCHMARK(BM_OneMillisecondPause)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(2000);

// The far end sends n bytes in 16-byte portions, each after the program's "@", then the end
// mark: an EEPROM read of n / 2 locations, waited for through the Qt host.
void BM_AcknowledgedReply(benchmark::State& state) {
    QtSession qt;
    PtyBoard board;
    if (!board.link) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    platform::tightenTimerSlack();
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
        const auto reply = link::receive(board.wire(*qt.host), n + 1, link::kData,
                                         link::AckPolicy::newMultiple(16));
        done = true;
        far.join();
        if (!reply.complete())
            state.SkipWithError("reply incomplete");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * (n + 1)));
}
BENCHMARK(BM_AcknowledgedReply)->Arg(256)->Arg(2048)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
