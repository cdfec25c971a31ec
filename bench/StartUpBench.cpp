// Start-up and the open command as a user waits for them: the shipped device list read, the
// last device selected, and the largest PIC18 image (128 KiB of program memory, 1 KiB of
// EEPROM) named on the command line, checked, loaded and shown; then the same file opened
// again from the File menu, and a choice of another device in the main window's list.

#include "LargestPic18File.h"
#include "app/App.h"
#include "core/ops/StartUp.h"
#include "forms/TestHost.h"
#include "platform/FileIo.h"
#include "support/FakeProcessRunner.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace corvex;

using bench::largestPic18File;

namespace {

std::unique_ptr<App> makeApp(const test::TempDir& documents) {
    Platform platform;
    platform.clock = std::make_unique<platform::VirtualClock>();
    platform.settings = std::make_unique<platform::MemorySettingsStore>();
    platform.processes = std::make_unique<test::FakeProcessRunner>();
    platform.host = std::make_unique<forms::TestHost>();
    platform.folders = {documents.path(), CORVEX_DATA, ""};
    auto app = std::make_unique<App>(std::move(platform));
    app->settings().write("ComNo", "9"); // a port with no board: the search gives up at once
    return app;
}

void StartUpWithTheLargestPic18File(benchmark::State& state) {
    test::TempDir documents;
    const std::string file = largestPic18File(documents);
    for (auto _ : state) {
        state.PauseTiming();
        auto app = makeApp(documents);
        state.ResumeTiming();
        Module1::Main(*app, {file, "/PIC18F8722"});
        state.PauseTiming();
        if (app->buffers.Hex_Load_Msg != "OK")
            state.SkipWithError("the file was not loaded");
        app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartUpWithTheLargestPic18File)->Unit(benchmark::kMillisecond);

void OpenTheLargestPic18File(benchmark::State& state) {
    test::TempDir documents;
    const std::string file = largestPic18File(documents);
    auto app = makeApp(documents);
    Module1::Main(*app, {file, "/PIC18F8722"});
    auto& host = static_cast<forms::TestHost&>(app->host());
    for (auto _ : state) {
        host.answerFileDialog(file);
        app->frmMain().mnuFileOpen_Click();
    }
    if (app->buffers.Hex_Load_Msg != "OK")
        state.SkipWithError("the file was not loaded");
}
BENCHMARK(OpenTheLargestPic18File)->Unit(benchmark::kMillisecond);

// Two devices chosen in turn from the device list: each choice reads the device's description,
// erases and shows the buffers and sets up the device panel.
void ChooseAnotherDevice(benchmark::State& state) {
    test::TempDir documents;
    auto app = makeApp(documents);
    Module1::Main(*app, {});
    auto& list = app->frmMain().Combo_device;
    const std::string devices[] = {"PIC16F877A", "PIC18F2550"};
    std::size_t next = 0;
    for (auto _ : state) {
        list.Text = devices[next];
        next = 1 - next;
    }
    if (app->device.Device_Name != devices[1 - next])
        state.SkipWithError("the device was not selected");
}
BENCHMARK(ChooseAnotherDevice)->Unit(benchmark::kMillisecond);

} // namespace
