#pragma once
// Faults written as text, for boardsim's command line:
//   KIND[:COMMAND[:AT[:BYTES]]]
// KIND is one of faultKindNames(); COMMAND the letter sequence (empty: any exchange); AT a
// decimal count or item index, or "middle" or "last"; BYTES hexadecimal digits, two per byte
// ("2A1234").

#include "sim/Fault.h"

#include <optional>
#include <span>
#include <string_view>

namespace corvex::sim {

struct FaultKindName {
    std::string_view name;
    FaultKind kind;
};

// Every kind the parser takes, by its name on the command line: the help lists them from here.
std::span<const FaultKindName> faultKindNames();

std::optional<Fault> parseFault(std::string_view text, bool persistent);

} // namespace corvex::sim
