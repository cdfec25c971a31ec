// A user's programming run, end to end: the program button and then the verify button of the
// main window, drawn by the Qt host (offscreen), on a full image, through the real serial port
// and a pseudo-terminal to boardsim on its 57600-baud wire, on the real clock.
//
// The floor is the same run against the same board in the process on a virtual clock: there
// every pause the program makes lasts exactly what it asks for, every byte takes its ten bits
// at 57600 baud, the board answers after its latency and its chip's programming times, and
// the program itself costs no time. Nothing can run faster than that.
//
// Counters: wall_s, the real run; floor_s; ratio, wall over floor (target below 1.10);
// cpu_percent, the program's CPU time over the wall time (target below 5); wire_s, the wire
// time of every byte of boardsim's transcript; bytes_to_board and bytes_to_pc, its bytes.
// The run stops with an error when the real run and its floor did not exchange the same bytes.

// The emulator's headers before Qt's, which make "emit" a keyword.
#include "sim/ChipCatalog.h"
#include "sim/Timing.h"
#include "support/BoardBench.h"
#include "support/BoardSimProcess.h"
#include "support/FakeProcessRunner.h"
#include "support/TempDir.h"

#include "ProcessCpu.h"
#include "app/App.h"
#include "device/ops/DeviceListLoad.h"
#include "gui/QtHost.h"
#include "platform/FileIo.h"
#include "platform/SettingsStore.h"
#include "platform/TimerSlack.h"
#include "platform/TtyTransport.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace corvex;

using bench::processCpuSeconds;

namespace {

// The bytes of each direction of a transcript.
struct ByteCounts {
    std::size_t toBoard = 0;
    std::size_t toPc = 0;
    bool operator==(const ByteCounts&) const = default;
};

ByteCounts countsOf(const sim::Transcript& transcript) {
    return {transcript.bytes(sim::Direction::ToBoard).size(),
            transcript.bytes(sim::Direction::ToPc).size()};
}

// The bytes of boardsim's transcript file: lines of a time, ">" or "<", and the bytes as quoted
// runs of printable characters (neither quotes nor backslashes) and two-digit hexadecimal ones.
ByteCounts countsOf(std::istream& file) {
    ByteCounts counts;
    for (std::string line; std::getline(file, line);) {
        std::istringstream fields(line);
        std::string time;
        std::string direction;
        fields >> time >> direction;
        std::size_t& count = direction == ">" ? counts.toBoard : counts.toPc;
        std::string rest;
        std::getline(fields, rest);
        bool quoted = false;
        std::size_t hexDigits = 0;
        for (const char c : rest) {
            if (c == '"')
                quoted = !quoted;
            else if (quoted)
                ++count;
            else if (c != ' ' && ++hexDigits % 2 == 0)
                ++count;
        }
    }
    return counts;
}

// A work folder for the operation log and the shipped device list.
struct UserFolders {
    test::TempDir documents;
    platform::Folders folders() const {
        platform::makeFolders(documents.file("TAVLIN4_TEMP"), 0755);
        return {.documents = documents.path(), .program = CORVEX_DATA, .runtime = {}};
    }
};

// The device chosen in the list and every location of the buffers filled: a full image.
bool prepare(App& app, const std::string& device) {
    auto& main = app.frmMain();
    Mod_HFGrid::Device_List_Load(app, main.workFolder());
    const auto& list = app.device.Device_List;
    const auto found = std::find(list.begin(), list.end(), device);
    if (found == list.end())
        return false;
    main.Combo_device.ListIndex = static_cast<int>(found - list.begin());
    main.Show();
    const auto words = static_cast<std::size_t>(app.device.values.PGM_SIZE_WORD);
    auto& pgm = app.buffers.PGM_Buffer;
    for (std::size_t a = 0; a < words && 2 * a + 1 < pgm.size(); ++a) {
        const auto value = static_cast<std::uint16_t>((a * 0x2B7u + 0x15) & 0x3FFF);
        pgm[2 * a] = static_cast<std::uint8_t>(value >> 8);
        pgm[2 * a + 1] = static_cast<std::uint8_t>(value);
    }
    const auto eeprom = static_cast<std::size_t>(app.device.values.EEPROM_BYTE);
    for (std::size_t k = 0; k < eeprom && 2 * k + 1 < app.buffers.EE_Buffer.size(); ++k)
        app.buffers.EE_Buffer[2 * k + 1] = static_cast<std::uint8_t>(k * 7 + 0x15);
    return true;
}

// Program, then verify, as the user clicks them; empty when both went through, else the
// status line that says why not.
std::string programAndVerify(App& app) {
    auto& main = app.frmMain();
    main.Command_program.press();
    if (app.run.counters.Pass_Count != 1)
        return "program: " + main.LabelCmt.Caption();
    main.Command_Verify.press();
    if (!main.LabelCmt.Caption().starts_with("ベリファイは正常終了"))
        return "verify: " + main.LabelCmt.Caption();
    return {};
}

struct Floor {
    std::chrono::microseconds time{0};
    ByteCounts bytes;
    std::string error;
};

// The run against the board in the process, on the virtual clock.
Floor floorOf(const std::string& device) {
    sim::BoardConfig config;
    config.chip = *sim::findChipModel(device);
    config.timing.setWire(sim::kBoardBaud);
    const UserFolders user;
    test::BoardBench bench(std::move(config), user.folders());
    if (!prepare(bench.app(), device))
        return {.error = device + " is not listed"};
    bench.clearTranscript();
    const auto start = bench.clock().now();
    Floor floor;
    floor.error = programAndVerify(bench.app());
    floor.time = std::chrono::duration_cast<std::chrono::microseconds>(bench.clock().now() - start);
    floor.bytes = countsOf(bench.board().transcript());
    return floor;
}

// Closes each modal window as soon as it shows, as the floor run's host does and as a user
// who has read it would: the power-up question of a device choice (closed, it answers VDD
// first) and the run's result box (closed, its negative answer).
class ModalCloser : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* window = qobject_cast<QWidget*>(watched);
                window != nullptr && window->isWindow() && window->isModal())
                QTimer::singleShot(0, window, &QWidget::close);
        return false;
    }
};

// A Qt application on the offscreen platform unless a display is chosen.
struct QtSession {
    int argc = 1;
    char name[20] = "ProgrammingRunBench";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> application;

    QtSession() {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        application = std::make_unique<QApplication>(argc, argv);
        application->installEventFilter(&modals);
    }
    ModalCloser modals;
};

// The program as it runs for a user, with COM1 on the pseudo-terminal at path.
std::unique_ptr<App> realProgram(const std::string& path, platform::Folders folders) {
    Platform platform;
    platform.clock = std::make_unique<platform::SystemClock>();
    platform.settings = std::make_unique<platform::MemorySettingsStore>();
    platform.ports = [path](int) { return platform::TtyTransport::open(path); };
    platform.processes = std::make_unique<test::FakeProcessRunner>();
    platform.host = std::make_unique<gui::QtHost>("Corvex Writer");
    platform.folders = std::move(folders);
    auto app = std::make_unique<App>(std::move(platform));
    app->settings6.ComNo = 1;
    app->link.MSCom.setCommPort(1);
    return app;
}

void BM_ProgramAndVerify(benchmark::State& state, const std::string& device) {
    if (!sim::findChipModel(device)) {
        state.SkipWithError("no such chip in the emulator");
        return;
    }
    const Floor floor = floorOf(device);
    if (!floor.error.empty()) {
        state.SkipWithError(("floor run failed, " + floor.error).c_str());
        return;
    }
    const QtSession qt;
    platform::tightenTimerSlack();
    const test::TempDir scratch;
    const std::string transcriptPath = scratch.file("transcript.txt");
    double wall = 0;
    double cpu = 0;
    std::string error;
    {
        test::BoardSimProcess board(CORVEX_BINARY_DIR "/sim/boardsim",
                                    {"--chip", device, "--transcript", transcriptPath});
        if (board.path().empty()) {
            state.SkipWithError("boardsim did not start");
            return;
        }
        const UserFolders user;
        const auto app = realProgram(board.path(), user.folders());
        if (!prepare(*app, device)) {
            state.SkipWithError("device not listed");
            return;
        }
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = processCpuSeconds();
            error = programAndVerify(*app);
            cpu = processCpuSeconds() - cpuStart;
            wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        board.stop();
    }
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::ifstream file(transcriptPath);
    const ByteCounts bytes = countsOf(file);
    if (!(bytes == floor.bytes)) {
        state.SkipWithError("the real run and its floor exchanged other bytes");
        return;
    }
    const double floorSeconds = 1e-6 * static_cast<double>(floor.time.count());
    const double byteSeconds = 1e-9 * static_cast<double>(sim::wireTime(sim::kBoardBaud).count());
    state.counters["wall_s"] = wall;
    state.counters["floor_s"] = floorSeconds;
    state.counters["ratio"] = wall / floorSeconds;
    state.counters["cpu_percent"] = 100 * cpu / wall;
    state.counters["wire_s"] = byteSeconds * static_cast<double>(bytes.toBoard + bytes.toPc);
    state.counters["bytes_to_board"] = static_cast<double>(bytes.toBoard);
    state.counters["bytes_to_pc"] = static_cast<double>(bytes.toPc);
}

// A board-resident algorithm on a PIC16F877A-size image, and a 14-bit flash family device the
// program drives itself.
BENCHMARK_CAPTURE(BM_ProgramAndVerify, PIC16F877A, std::string("PIC16F877A"))
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_ProgramAndVerify, PIC16F684, std::string("PIC16F684"))
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace
