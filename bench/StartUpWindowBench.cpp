// Start-up as a user waits for it, in the Qt window (offscreen unless a display is chosen): the
// shipped device list read, the last device selected, the window drawn, and once with the
// largest PIC18 image (128 KiB of program memory, 1 KiB of EEPROM) named on the command line,
// checked, loaded and shown. The file's cost is the difference (target under 50 ms).
//
// Counters: plain_ms, a start without a file; plain_cpu_ms, the CPU time of that start (its
// wall time also holds the port release's two 200 ms pauses after the board search, which no
// work of the program's own shortens); with_file_ms, the same start with the file; file_ms,
// what the file adds; file_cpu_ms, the CPU time it adds (which a busy machine does not stretch
// as it does the wall time).

#include "LargestPic18File.h"
#include "ProcessCpu.h"
#include "QtSession.h"
#include "app/App.h"
#include "core/ops/StartUp.h"
#include "gui/QtHost.h"
#include "platform/FileIo.h"
#include "platform/SettingsStore.h"
#include "support/FakeProcessRunner.h"
#include "support/TempDir.h"

#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using namespace corvex;

using bench::largestPic18File;

namespace {

// The program with the Qt host, its settings in memory.
std::unique_ptr<App> makeApp(const test::TempDir& documents) {
    Platform platform;
    platform.clock = std::make_unique<platform::SystemClock>();
    platform.settings = std::make_unique<platform::MemorySettingsStore>();
    platform.processes = std::make_unique<test::FakeProcessRunner>();
    platform.host = std::make_unique<gui::QtHost>("Corvex Writer");
    platform.folders = {documents.path(), CORVEX_DATA, ""};
    auto app = std::make_unique<App>(std::move(platform));
    app->settings().write("ComNo", "9"); // a port with no board: the search gives up at once
    return app;
}

struct Start {
    double seconds = -1; // from the start to a drawn window that answers the user
    double cpu = 0;      // the CPU time meanwhile
};

// One start; seconds -1 when a file was named and not loaded.
Start startUp(const test::TempDir& documents, const std::vector<std::string>& args, bool withFile) {
    auto app = makeApp(documents);
    const double cpuStart = bench::processCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    Module1::Main(*app, args);
    // The window draws what is due and the program waits for the user: a millisecond of it.
    QEventLoop idle;
    QTimer::singleShot(1, &idle, &QEventLoop::quit);
    idle.exec();
    const auto end = std::chrono::steady_clock::now();
    const double cpu = bench::processCpuSeconds() - cpuStart;
    if (withFile && app->buffers.Hex_Load_Msg != "OK")
        return {};
    return {std::chrono::duration<double>(end - start).count(), cpu};
}

void TheLargestPic18FileAtStartUp(benchmark::State& state) {
    const bench::QtSession qt;
    test::TempDir documents;
    const std::string file = largestPic18File(documents);
    startUp(documents, {}, false); // the fonts, styles and device list read once
    Start plain{0, 0};
    Start withFile{0, 0};
    for (auto _ : state) {
        const Start without = startUp(documents, {"/PIC18F8722"}, false);
        const Start loaded = startUp(documents, {file, "/PIC18F8722"}, true);
        if (loaded.seconds < 0) {
            state.SkipWithError("the file was not loaded");
            return;
        }
        plain = {plain.seconds + without.seconds, plain.cpu + without.cpu};
        withFile = {withFile.seconds + loaded.seconds, withFile.cpu + loaded.cpu};
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["plain_ms"] = 1e3 * plain.seconds / runs;
    state.counters["plain_cpu_ms"] = 1e3 * plain.cpu / runs;
    state.counters["with_file_ms"] = 1e3 * withFile.seconds / runs;
    state.counters["file_ms"] = 1e3 * (withFile.seconds - plain.seconds) / runs;
    state.counters["file_cpu_ms"] = 1e3 * (withFile.cpu - plain.cpu) / runs;
}
BENCHMARK(TheLargestPic18FileAtStartUp)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
