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

// Reads through each core's program-mode address sequence: "r" "s" "p" and "r" "s" "c"
// (12- and 14-bit), "r" "s" "d" (14-bit EEPROM), "X" "r" "s" "p", "X" "r" "s" "c" and
// "X" "r" "s" "d" (PIC18).
void installMemoryReads(CommandTable& table);

// One word at a position of the program-mode address sequence: "b" "r" reads it (12- and
// 14-bit), "b" "W" (12-bit) and "b" "w" (14-bit) program it.
void installWordCommands(CommandTable& table);

// The request-paced writes of the small areas: the data EEPROM ("w" "e" "d" and the family
// variants, "X" "w" "e" "d") and the configuration word, block or PIC18 ID and configuration
// bytes ("w" letter "c" per family, "X" "w" "e" "c").
void installSmallAreaWrites(CommandTable& table);

// Blank checks that answer the AND of a memory: "b" "s", "b" "8" (12- and 14-bit), "b" "K"
// (12-bit), "b" "S" (14-bit), "b" "p" "s" and "b" "p" "l" (12-bit EPROM, configuration word first),
// "X" "b" "s" (PIC18).
void installBlankChecks(CommandTable& table);

// Erases: "b" "d" and "b" "D" with an erase code (14-bit) or the bulk-erase code and a count
// (12-bit), "X" "b" "d" (PIC18 chip erase).
void installEraseCommands(CommandTable& table);

// Programming program memory in request-paced streams: one word a request along the 14-bit
// program walk (each family's letters; the 12-bit streams are among the small-area writes),
// eight bytes a request over the 8 KiB panels of a PIC18 ("X" "w" "e" "p") or in address order
// ("X" "w" "e" "s").
void installProgramStreams(CommandTable& table);

// The 12-bit family's own writes: the configuration word written and answered "b" "5" /
// "b" "6", and the program streams "w" "e" "J" and the one-time-programmable parts' "w" "s" "p"
// (from the configuration word) and "w" "5" "g" (from program word 0).
void installBaselineFlashCommands(CommandTable& table);

void installStandardCommands(CommandTable& table);

} // namespace corvex::sim
