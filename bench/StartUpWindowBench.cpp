// Start-up as a user waits for it, in the Qt window (offscreen unless a display is chosen): the
// shipped device list read, the last device selected, the window drawn, and once with the
// largest PIC18 image (128 KiB of program memory, 1 KiB of EEPROM) named on the command line,
// checked, loaded and shown. The file's cost is the difference (target under 50 ms).
//
// Counters: plain_ms, a start without a file; with_file_ms, the same start with the file;
// file_ms, what the file adds.

#include "LargestPic18File.h"
#include "QtSession.h"
#include "app/App.h"
#include "core/ops/StartUp.h"
#include "gui/QtHost.h"
#include "platform/FileIo.h"
#include "platform/SettingsStore.h"
#include "support/FakeProcessRunner.h"
#include "support/TempDir.h"

#include <QCoreApplication>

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

// Seconds from the start to a drawn window that answers the user; -1 when a file was named and
// not loaded.
double startUp(const test::TempDir& documents, const std::vector<std::string>& args,
               bool withFile) {
    auto app = makeApp(documents);
    const auto start = std::chrono::steady_clock::now();
    Module1::Main(*app, args);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    const auto end = std::chrono::steady_clock::now();
    if (withFile && app->buffers.Hex_Load_Msg != "OK")
        return -1;
    return std::chrono::duration<double>(end - start).count();
}

void TheLargestPic18FileAtStartUp(benchmark::State& state) {
    const bench::QtSession qt;
    test::TempDir documents;
    const std::string file = largestPic18File(documents);
    startUp(documents, {}, false); // the fonts, styles and device list read once
    double plain = 0;
    double withFile = 0;
    for (auto _ : state) {
        plain += startUp(documents, {"/PIC18F8722"}, false);
        const double loaded = startUp(documents, {file, "/PIC18F8722"}, true);
        if (loaded < 0) {
            state.SkipWithError("the file was not loaded");
            return;
        }
        withFile += loaded;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["plain_ms"] = 1e3 * plain / runs;
    state.counters["with_file_ms"] = 1e3 * withFile / runs;
    state.counters["file_ms"] = 1e3 * (withFile - plain) / runs;
}
BENCHMARK(TheLargestPic18FileAtStartUp)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
