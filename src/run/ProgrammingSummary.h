#pragma once
// The summary of a programming run that got through its verifications, the same for every
// family: the pass or the failure counted, the result text on the status line (red for a
// failure) and in run.counters.Pgm_Result_Msg, and after a failure the box of the areas'
// results.

#include <span>
#include <string_view>

namespace corvex {
class App;
}

namespace corvex::run {

// One line of the failure box: the area's label, the separator before its result, the result.
struct AreaLine {
    std::string_view label;
    std::string_view separator;
    std::string_view result;
};

struct ProgrammingSummary {
    // The pass rule: the joined results of program memory, EEPROM and configuration that pass.
    std::span<const std::string_view> passing;
    // The failure box's lines, in order.
    std::span<const AreaLine> lines;
    // The status line's second text.
    std::string_view extra = {};
    // The run's line in the operation log written right after the status line (else the caller
    // writes it).
    bool logged = false;
};

// Returns whether the run passed.
bool summariseProgramming(App& app, const ProgrammingSummary& summary);

} // namespace corvex::run
