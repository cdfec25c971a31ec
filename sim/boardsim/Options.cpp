#include "sim/boardsim/Options.h"

#include "sim/FaultText.h"

#include <charconv>

namespace corvex::sim::boardsim {

namespace {

std::optional<long long> number(const std::string& text) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

} // namespace

std::string usage() {
    return "usage: boardsim [options]\n"
           "Serves the emulated programmer board on a pseudo-terminal and prints its path.\n"
           "  --identity TEXT        firmware identity sent for \"?\" (default \"QX-BRD877A "
           "V6.76\")\n"
           "  --chip NAME            part in the socket (default PIC16F877A; \"none\": empty)\n"
           "  --list-chips           print the known parts and exit\n"
           "  --latency-us N         reply latency in microseconds (default 100)\n"
           "  --byte-us N            wire time per byte in microseconds (default 0)\n"
           "  --silent               the board never answers\n"
           "  --disconnect-after N   the board vanishes after sending N bytes\n"
           "  --fault FAULT          a fault that strikes once, FAULT being\n"
           "                         KIND[:COMMAND[:AT[:HEXBYTES]]] with KIND one of silence,\n"
           "                         no-end-mark, wrong-end-mark, garbage, truncate, abort,\n"
           "                         failure, disconnect (e.g. wrong-end-mark:rsc::23)\n"
           "  --fault-always FAULT   the same, striking every time\n"
           "  --transcript FILE      write every byte with its time to FILE on exit\n";
}

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        if (arg == "--list-chips") {
            options.listChips = true;
            continue;
        }
        if (arg == "--silent") {
            options.faults.push_back(Fault::silence({}, true));
            continue;
        }
        const bool known = arg == "--identity" || arg == "--chip" || arg == "--transcript" ||
                           arg == "--latency-us" || arg == "--byte-us" ||
                           arg == "--disconnect-after" || arg == "--fault" ||
                           arg == "--fault-always";
        if (!known) {
            return {std::nullopt, "unknown option " + arg};
        }
        if (i + 1 >= args.size()) {
            return {std::nullopt, arg + " needs a value"};
        }
        const std::string& value = args[++i];
        if (arg == "--identity") {
            options.board.identity = value;
        } else if (arg == "--transcript") {
            options.transcriptPath = value;
        } else if (arg == "--fault" || arg == "--fault-always") {
            auto fault = parseFault(value, arg == "--fault-always");
            if (!fault) {
                return {std::nullopt, "bad fault " + value};
            }
            options.faults.push_back(std::move(*fault));
        } else if (arg == "--chip") {
            if (value == "none") {
                options.board.chip = emptySocket(Core::Midrange14);
            } else if (auto model = findChipModel(value)) {
                options.board.chip = std::move(*model);
            } else {
                return {std::nullopt, "unknown chip " + value};
            }
        } else {
            const auto n = number(value);
            if (!n || (arg == "--disconnect-after" && *n == 0)) {
                return {std::nullopt, "bad value for " + arg + ": " + value};
            }
            if (arg == "--latency-us")
                options.board.timing.replyLatency = Micros(*n);
            else if (arg == "--byte-us")
                options.board.timing.byteTime = Micros(*n);
            else
                options.faults.push_back(Fault::disconnectAfter(static_cast<std::size_t>(*n)));
        }
    }
    return {std::move(options), {}};
}

} // namespace corvex::sim::boardsim
