#pragma once
// The command sets of the board. Each exchange family has one install function and adds one
// line to installStandardCommands, which every Board runs when it is made.

#include "sim/CommandTable.h"

namespace corvex::sim {

// "?" identity, "*" resynchronisation, "m" "D" power-on delay, "n"/"N" power-up order.
void installLinkCommands(CommandTable& table);

// The loader of the board's own firmware: "U", then 4-byte packets answered by their sum, up
// to the end packet (sim/Firmware.h).
void installBootloader(CommandTable& table);

void installStandardCommands(CommandTable& table);

} // namespace corvex::sim
