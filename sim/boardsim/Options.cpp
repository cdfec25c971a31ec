#include "sim/boardsim/Options.h"

#include "sim/ChipCatalog.h"
#include "sim/FaultText.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace corvex::sim::boardsim {

namespace {

// A device file larger than this is not a device list.
constexpr std::streamsize kMaxDatabaseBytes = 16 * 1024 * 1024;

std::optional<long long> number(const std::string& text) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    if (!file.good() && !file.eof())
        return std::nullopt;
    std::string content = std::move(text).str();
    if (static_cast<std::streamsize>(content.size()) > kMaxDatabaseBytes)
        return std::nullopt;
    return content;
}

// The real board reads the whole program memory of a PIC18F8720 (64 Ki words) in about 30 s
// for its blank check: every PIC18 chip's words take as long each.
void slowDownProgramBlankCheck(ChipModel& chip) {
    constexpr Micros kPIC18F8720Scan{30'000'000};
    chip.times.scanWord = kPIC18F8720Scan / 0x10000;
}

// The help's description column: where it starts, and where its lines end.
constexpr std::size_t kDescriptionColumn = 25;
constexpr std::size_t kHelpWidth = 84;

// An option's line of the help with its description's words laid out in the description
// column, on as many lines as they need (the option itself is shorter than the column).
std::string helpLines(std::string_view option, std::string_view description) {
    std::string out;
    std::string line = "  " + std::string(option);
    line.resize(kDescriptionColumn, ' ');
    while (!description.empty()) {
        const std::size_t end = std::min(description.find(' '), description.size());
        const std::string_view word = description.substr(0, end);
        description.remove_prefix(std::min(end + 1, description.size()));
        const bool lineEmpty = line.size() == kDescriptionColumn;
        if (!lineEmpty && line.size() + 1 + word.size() > kHelpWidth) {
            out += line + '\n';
            line.assign(kDescriptionColumn, ' ');
        } else if (!lineEmpty) {
            line += ' ';
        }
        line += word;
    }
    return out + line + '\n';
}

// The --fault option with every fault kind the parser takes.
std::string faultHelp() {
    std::string kinds;
    for (const FaultKindName& kind : faultKindNames())
        kinds += (kinds.empty() ? "" : ", ") + std::string(kind.name);
    return helpLines("--fault FAULT", "a fault that strikes once, FAULT being "
                                      "KIND[:COMMAND[:AT[:HEXBYTES]]] with KIND one of " +
                                          kinds + " (e.g. wrong-end-mark:rsc::23)");
}

} // namespace

std::string usage() {
    return "usage: boardsim [options]\n"
           "Serves the emulated programmer board on a pseudo-terminal and prints its path.\n"
           "  --identity TEXT        firmware identity sent for \"?\" (default \"QX-BRD877A "
           "V6.76\")\n"
           "  --chip NAME            part in the socket, any device of the device database\n"
           "                         (default PIC16F877A; \"none\": an empty socket)\n"
           "  --devices FILE         the device database (default: data/device6.ini as built)\n"
           "  --list-chips           print the parts of the device database and exit\n"
           "  --load FILE            a 14-bit chip written from the Intel HEX file FILE\n"
           "  --spare-chip           a second chip of the same device, from another lot (its\n"
           "                         factory calibration differs), waits beside the socket:\n"
           "                         SIGUSR1 takes the chip out of the socket and puts the\n"
           "                         other in, and prints which one is in the socket\n"
           "  --latency-us N         reply latency in microseconds (default 100)\n"
           "  --baud N               wire speed of both directions, 8N1 (default 57600;\n"
           "                         0: no wire time)\n"
           "  --silent               the board never answers\n"
           "  --slow-blank           the PIC18 program-memory blank check (\"X\" \"b\" \"s\")\n"
           "                         takes as long as on the real board (about 30 s for\n"
           "                         the PIC18F8720)\n"
           "  --disconnect-after N   the board vanishes after sending N bytes\n"
           "  --stuck-eeprom N       data EEPROM location N of the chip keeps its byte\n"
           "                         whatever is written (may be given more than once)\n" +
           faultHelp() +
           "  --fault-always FAULT   the same, striking every time\n"
           "  --transcript FILE      write every byte with its time to FILE on exit\n"
           "  --timing-report FILE   write to FILE on exit how late the bytes went out against\n"
           "                         the board's schedule, and the transcript's turnarounds\n"
           "  --turnarounds FILE     write to FILE on exit each turnaround of the transcript\n"
           "                         (board's last byte to the PC's answer) in microseconds,\n"
           "                         one a line\n"
           "  --realtime             ask for real-time scheduling (where allowed), so that a\n"
           "                         busy machine does not hold the bytes past their time\n";
}

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    Options options;
    options.board.timing.setWire(kBoardBaud);
    std::optional<std::string> chip;
    std::optional<std::string> devices;
    bool listChips = false;
    bool slowBlank = false;
    std::vector<std::uint32_t> stuckEeprom;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        if (arg == "--list-chips") {
            listChips = true;
            continue;
        }
        if (arg == "--realtime") {
            options.realtime = true;
            continue;
        }
        if (arg == "--silent") {
            options.faults.push_back(Fault::silence({}, true));
            continue;
        }
        if (arg == "--slow-blank") {
            slowBlank = true;
            continue;
        }
        if (arg == "--spare-chip") {
            options.spareChip = true;
            continue;
        }
        const bool known = arg == "--identity" || arg == "--chip" || arg == "--devices" ||
                           arg == "--transcript" || arg == "--timing-report" ||
                           arg == "--turnarounds" || arg == "--latency-us" || arg == "--baud" ||
                           arg == "--disconnect-after" || arg == "--fault" ||
                           arg == "--fault-always" || arg == "--load" || arg == "--stuck-eeprom";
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
        } else if (arg == "--timing-report") {
            options.timingReportPath = value;
        } else if (arg == "--turnarounds") {
            options.turnaroundsPath = value;
        } else if (arg == "--chip") {
            chip = value;
        } else if (arg == "--devices") {
            devices = value;
        } else if (arg == "--load") {
            auto hex = readFile(value);
            if (!hex)
                return {std::nullopt, "cannot read the HEX file " + value};
            options.hexPath = value;
            options.hexText = std::move(*hex);
        } else if (arg == "--fault" || arg == "--fault-always") {
            auto fault = parseFault(value, arg == "--fault-always");
            if (!fault) {
                return {std::nullopt, "bad fault " + value};
            }
            options.faults.push_back(std::move(*fault));
        } else {
            const auto n = number(value);
            if (!n || (arg == "--disconnect-after" && *n == 0) ||
                (arg == "--baud" && *n > 10'000'000) || (arg == "--stuck-eeprom" && *n > 0xFFFF)) {
                return {std::nullopt, "bad value for " + arg + ": " + value};
            }
            if (arg == "--latency-us")
                options.board.timing.replyLatency = Micros(*n);
            else if (arg == "--baud")
                options.board.timing.setWire(static_cast<unsigned>(*n));
            else if (arg == "--stuck-eeprom")
                stuckEeprom.push_back(static_cast<std::uint32_t>(*n));
            else
                options.faults.push_back(Fault::disconnectAfter(static_cast<std::size_t>(*n)));
        }
    }

    std::optional<std::string> text;
    if (devices) {
        text = readFile(*devices);
        if (!text)
            return {std::nullopt, "cannot read the device database " + *devices};
    }
    const bool emptySocketWanted = chip == "none";
    const bool lookUp = !emptySocketWanted && (chip || devices);
    if (emptySocketWanted)
        options.board.chip = emptySocket(Core::Midrange14);
    if (!listChips && !lookUp) {
        options.board.chip.stuckEeprom = std::move(stuckEeprom);
        return {std::move(options), {}};
    }
    // Listing reads every section; a chip needs only its own.
    const std::string wanted = chip.value_or(options.board.chip.name);
    const DeviceDatabase database =
        readDeviceDatabase(text ? std::string_view(*text) : builtInDeviceDatabase(),
                           listChips ? std::string_view() : std::string_view(wanted));
    if (!database.error.empty())
        return {std::nullopt,
                "device database " + devices.value_or("(built in)") + ", " + database.error};
    if (listChips) {
        options.chipList.emplace();
        for (const DeviceEntry& device : database.devices)
            options.chipList->push_back(device.name);
    }
    if (lookUp) {
        ChipLookup found = lookUpChip(database, wanted);
        if (!found.chip)
            return {std::nullopt, found.error};
        options.board.chip = std::move(*found.chip);
    }
    if (slowBlank)
        slowDownProgramBlankCheck(options.board.chip);
    options.board.chip.stuckEeprom = std::move(stuckEeprom);
    return {std::move(options), {}};
}

} // namespace corvex::sim::boardsim
