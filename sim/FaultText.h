#pragma once
// Faults written as text, for boardsim's command line:
//   KIND[:COMMAND[:AT[:BYTES]]]
// KIND is silence, no-end-mark, wrong-end-mark, garbage, truncate, abort, failure, disconnect
// or cut; COMMAND the letter sequence (empty: any exchange); AT a decimal count or item
// index; BYTES hexadecimal digits, two per byte ("2A1234").

#include "sim/Fault.h"

#include <optional>
#include <string_view>

namespace corvex::sim {

std::optional<Fault> parseFault(std::string_view text, bool persistent);

} // namespace corvex::sim
