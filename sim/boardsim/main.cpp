// boardsim: the emulated programmer board on a pseudo-terminal, for running the program end
// to end without hardware. Prints the pty path, then serves until SIGINT or SIGTERM.

#include "sim/ChipFacts.h"
#include "sim/ChipHex.h"
#include "sim/boardsim/Options.h"
#include "sim/boardsim/PtyServer.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>
#include <utility>

using namespace corvex::sim;

int main(int argc, char** argv) {
    const auto parsed = boardsim::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    const auto& options = parsed.options;
    if (!options) {
        std::cerr << "boardsim: " << parsed.error << ", see --help\n";
        return 2;
    }
    if (options->help) {
        std::cout << boardsim::usage();
        return 0;
    }
    if (options->chipList) {
        for (const std::string& name : *options->chipList)
            std::cout << name << "\n";
        return 0;
    }

    Board board(options->board);
    if (!options->hexPath.empty()) {
        if (const std::string error = loadHex(board.chip(), options->hexText); !error.empty()) {
            std::cerr << "boardsim: " << options->hexPath << ": " << error << "\n";
            return 2;
        }
    }
    board.transcript().setRecording(!options->transcriptPath.empty() ||
                                    !options->timingReportPath.empty() ||
                                    !options->turnaroundsPath.empty());
    for (const Fault& fault : options->faults)
        board.inject(fault);

    const boardsim::StopSignals stop;
    boardsim::Pty pty;
    if (!stop.ok() || !pty.ok()) {
        std::cerr << "boardsim: cannot set up the pseudo-terminal\n";
        return 1;
    }
    const bool realtime = options->realtime && boardsim::runInRealTime();
    std::cout << pty.path() << std::endl;
    boardsim::Lateness lateness;
    // The spare chip waits beside the socket until SIGUSR1 swaps it with the socket's.
    std::optional<Chip> spare;
    if (options->spareChip)
        spare.emplace(anotherLot(board.chip().model()));
    bool firstLot = true;
    const auto swapChips = [&] {
        if (!spare)
            return;
        std::swap(board.chip(), *spare);
        firstLot = !firstLot;
        std::cout << board.chip().model().name
                  << (firstLot ? " of the first lot" : " of another lot") << " in the socket"
                  << std::endl;
    };
    boardsim::serve(board, pty, stop,
                    realtime ? boardsim::kRealTimeWakeAhead : boardsim::kWakeAhead, lateness,
                    swapChips);
    if (!options->timingReportPath.empty()) {
        std::ofstream file(options->timingReportPath);
        file << boardsim::timingReport(lateness, turnaroundsOf(board.transcript()), realtime);
        if (!file)
            std::cerr << "boardsim: cannot write " << options->timingReportPath << "\n";
    }
    if (!options->turnaroundsPath.empty()) {
        std::ofstream file(options->turnaroundsPath);
        for (const Micros time : turnaroundTimes(board.transcript()))
            file << time.count() << "\n";
        if (!file)
            std::cerr << "boardsim: cannot write " << options->turnaroundsPath << "\n";
    }
    if (!options->transcriptPath.empty()) {
        std::ofstream file(options->transcriptPath);
        // The bytes of one write or one reply, a wire time apart, stay on one line.
        const Timing& timing = board.timing();
        const auto wire = std::max(timing.byteTime, timing.inputByteTime);
        file << render(
            board.transcript(),
            {.withTimes = true, .sameLineWithin = std::chrono::ceil<Micros>(wire) + Micros(1)});
        if (!file)
            std::cerr << "boardsim: cannot write " << options->transcriptPath << "\n";
    }
    return 0;
}
