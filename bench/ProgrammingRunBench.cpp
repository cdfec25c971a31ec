// A user's programming run, end to end: the program button and then the verify button of the
// main window, drawn by the Qt host (offscreen), on a full image, through the real serial port
// and a pseudo-terminal to boardsim on its 57600-baud wire, on the real clock.
//
// The floor is the same run against the same board in the process on a virtual clock: there
// every pause the program makes lasts exactly what it asks for, every byte takes its ten bits
// at 57600 baud, the board answers after its latency and its chip's programming times, and
// the program itself costs no time. Nothing can run faster than that.
//
// One line per device, one device of each engine. Counters: wall_s, the real run;
// floor_s; ratio, wall over floor (target 1.04 at most on a quiet machine); cpu_percent, the
// program's CPU time over the wall time (target 2 at most); turnarounds, the times the program
// answered the board; turnaround_over_floor_us, how much longer such an answer took on average
// than on the virtual clock (the program, the pseudo-terminal and boardsim together), and
// turnaround_over_floor_p50_us and _p90_us, the median and the 90th percentile of that, each
// turnaround against the same one of the floor;
// pty_round_trip_us and pty_round_trip_p50_us, the machine's own pseudo-terminal round trip
// (mean and median, PtyRoundTrip.h), measured just before the run, and ratio_with_pty, the
// ratio of a program that cost nothing on this machine: its floor with a round trip added to
// each turnaround (the time over it is the program's); board_late_us and board_late_p90_us, how
// late boardsim sent its bytes against its own schedule (mean and 90th percentile); wakeups, reads
// and writes, the program's blocking waits and read and write calls per turnaround (these do not
// depend on the machine's load); load, the machine's load average over the last minute before the
// run; wire_s, the wire time of every byte; bytes_to_board and bytes_to_pc. boardsim runs with
// real-time scheduling where allowed (realtime 1), so that it keeps its schedule on a busy machine.
// The run stops with an error when the real run and its floor did not exchange the same bytes.

// The emulator's headers before Qt's, which make "emit" a keyword.
#include "sim/ChipCatalog.h"
#include "sim/Timing.h"
#include "sim/Turnarounds.h"
#include "support/BoardBench.h"
#include "support/BoardSimProcess.h"
#include "support/FakeProcessRunner.h"
#include "support/TempDir.h"

#include "ProcessCpu.h"
#include "PtyRoundTrip.h"
#include "QtSession.h"
#include "app/App.h"
#include "device/model/PgmTypeTraits.h"
#include "device/ops/DeviceListLoad.h"
#include "gui/QtHost.h"
#include "platform/FileIo.h"
#include "platform/SettingsStore.h"
#include "platform/TimerSlack.h"
#include "platform/TtyTransport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

using namespace corvex;

using bench::loadAverage;
using bench::processCpuSeconds;
using bench::systemCalls;
using bench::threadWakeUps;

namespace {

// The bytes of each direction of a transcript.
struct ByteCounts {
    std::size_t toBoard = 0;
    std::size_t toPc = 0;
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
    const std::string& type = app.device.values.PGM_TYPE;
    const unsigned wordMask = pgmtype::is12Bit(type)   ? 0x0FFF
                              : pgmtype::isPic18(type) ? 0xFFFF
                                                       : 0x3FFF;
    auto& pgm = app.buffers.PGM_Buffer;
    for (std::size_t a = 0; a < words && 2 * a + 1 < pgm.size(); ++a) {
        const auto value = static_cast<std::uint16_t>((a * 0x2B7u + 0x15) & wordMask);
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
    const int passed = app.run.counters.Pass_Count;
    main.Command_program.press();
    // The 12-bit flash run says so on the status line and leaves the count.
    if (app.run.counters.Pass_Count != passed + 1 &&
        main.LabelCmt.Caption().find("PROGRAMING SUCCESS") == std::string::npos)
        return "program: " + main.LabelCmt.Caption();
    main.Command_Verify.press();
    if (!main.LabelCmt.Caption().starts_with("ベリファイは正常終了"))
        return "verify: " + main.LabelCmt.Caption();
    return {};
}

struct Floor {
    std::chrono::microseconds time{0};
    ByteCounts bytes;
    sim::Turnarounds turnarounds;
    std::vector<sim::Micros> turnaroundTimes;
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
    floor.turnarounds = sim::turnaroundsOf(bench.board().transcript());
    floor.turnaroundTimes = sim::turnaroundTimes(bench.board().transcript());
    return floor;
}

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

// How much longer each turnaround of the real run took than the same turnaround of its floor,
// sorted; empty when the runs did not turn around as often.
std::vector<double> turnaroundsOverFloor(std::istream& real, const Floor& floor) {
    std::vector<double> over;
    for (double micros = 0; real >> micros;) {
        if (over.size() == floor.turnaroundTimes.size())
            return {};
        over.push_back(micros - static_cast<double>(floor.turnaroundTimes[over.size()].count()));
    }
    if (over.size() != floor.turnaroundTimes.size())
        return {};
    std::sort(over.begin(), over.end());
    return over;
}

double percentileOf(const std::vector<double>& sorted, double part) {
    return sorted.empty()
               ? 0
               : sorted[static_cast<std::size_t>(part * static_cast<double>(sorted.size() - 1))];
}

// boardsim's timing report: one "name value" line each.
std::map<std::string, double> reportOf(std::istream& file) {
    std::map<std::string, double> values;
    for (std::string name; file >> name;)
        file >> values[name];
    return values;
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
    const bench::QtSession qt;
    platform::tightenTimerSlack();
    const test::TempDir scratch;
    const std::string transcriptPath = scratch.file("transcript.txt");
    const std::string reportPath = scratch.file("timing.txt");
    const std::string turnaroundsPath = scratch.file("turnarounds.txt");
    const double load = loadAverage();
    const bench::RoundTrips trips = bench::ptyRoundTrips(1000, std::chrono::milliseconds(3));
    double wall = 0;
    double cpu = 0;
    long wakeUps = 0;
    bench::SystemCalls calls;
    std::string error;
    {
        test::BoardSimProcess board(CORVEX_BINARY_DIR "/sim/boardsim",
                                    {"--chip", device, "--transcript", transcriptPath,
                                     "--timing-report", reportPath, "--turnarounds",
                                     turnaroundsPath, "--realtime"});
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
            const long wakeUpsStart = threadWakeUps();
            const bench::SystemCalls callsStart = systemCalls();
            error = programAndVerify(*app);
            cpu = processCpuSeconds() - cpuStart;
            wakeUps = threadWakeUps() - wakeUpsStart;
            calls = systemCalls();
            calls.reads -= callsStart.reads;
            calls.writes -= callsStart.writes;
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
    // The PIC18 reads answer each look at the input that finds a whole portion, so the real
    // run may send another number of "@" than its floor; the board's bytes are the same.
    if (bytes.toPc != floor.bytes.toPc) {
        state.SkipWithError("the real run and its floor exchanged other bytes");
        return;
    }
    std::ifstream reportFile(reportPath);
    auto report = reportOf(reportFile);
    const double turnarounds = report["turnarounds"];
    const auto mean = [](double total, double count) { return count > 0 ? total / count : 0; };
    const double floorSeconds = 1e-6 * static_cast<double>(floor.time.count());
    const double byteSeconds = 1e-9 * static_cast<double>(sim::wireTime(sim::kBoardBaud).count());
    const double perTurnaround = turnarounds > 0 ? 1 / turnarounds : 0;
    state.counters["wall_s"] = wall;
    state.counters["floor_s"] = floorSeconds;
    state.counters["ratio"] = wall / floorSeconds;
    state.counters["cpu_percent"] = 100 * cpu / wall;
    state.counters["turnarounds"] = turnarounds;
    state.counters["turnaround_over_floor_us"] =
        mean(report["turnaround_total_us"], turnarounds) -
        mean(static_cast<double>(floor.turnarounds.total.count()),
             static_cast<double>(floor.turnarounds.count));
    std::ifstream turnaroundsFile(turnaroundsPath);
    const std::vector<double> over = turnaroundsOverFloor(turnaroundsFile, floor);
    state.counters["turnaround_over_floor_p50_us"] = percentileOf(over, 0.5);
    state.counters["turnaround_over_floor_p90_us"] = percentileOf(over, 0.9);
    state.counters["pty_round_trip_us"] = trips.meanMicros;
    state.counters["pty_round_trip_p50_us"] = trips.medianMicros;
    state.counters["ratio_with_pty"] =
        (floorSeconds + 1e-6 * trips.meanMicros * turnarounds) / floorSeconds;
    state.counters["board_late_us"] = report["late_mean_us"];
    state.counters["board_late_p90_us"] = report["late_p90_us"];
    state.counters["realtime"] = report["realtime"];
    state.counters["wakeups"] = static_cast<double>(wakeUps) * perTurnaround;
    state.counters["reads"] = static_cast<double>(calls.reads) * perTurnaround;
    state.counters["writes"] = static_cast<double>(calls.writes) * perTurnaround;
    state.counters["load"] = load;
    state.counters["wire_s"] = byteSeconds * static_cast<double>(bytes.toBoard + bytes.toPc);
    state.counters["bytes_to_board"] = static_cast<double>(bytes.toBoard);
    state.counters["bytes_to_pc"] = static_cast<double>(bytes.toPc);
}

// One device of each engine: the board's own algorithm (a PIC16F877A-size image), the 14-bit
// flash engine, the 12-bit engine, the PIC18 engine, and the families whose modules come next.
#define CORVEX_PROGRAM_AND_VERIFY(device)                                                          \
    BENCHMARK_CAPTURE(BM_ProgramAndVerify, device, std::string(#device))                           \
        ->Unit(benchmark::kSecond)                                                                 \
        ->UseRealTime()                                                                            \
        ->Iterations(1)

CORVEX_PROGRAM_AND_VERIFY(PIC16F877A);
CORVEX_PROGRAM_AND_VERIFY(PIC16F684);
CORVEX_PROGRAM_AND_VERIFY(PIC16F57);
CORVEX_PROGRAM_AND_VERIFY(PIC18F2455);
CORVEX_PROGRAM_AND_VERIFY(PIC18F452);
CORVEX_PROGRAM_AND_VERIFY(PIC16F887);
CORVEX_PROGRAM_AND_VERIFY(PIC12F683);
CORVEX_PROGRAM_AND_VERIFY(PIC16F1827);

} // namespace
