#pragma once
// Programming the program memory of the chip in the socket from PGM_Buffer, for the devices
// whose programming algorithm the board carries out itself. Assumes an open port and a board
// that has answered its identity; the caller releases the port.

#include "app/App.h"
#include "link/ops/StepResult.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace corvex::link {

// The 8 KiB panels that cover `words` PIC18 program words: a part of a panel is a panel.
std::size_t pic18Panels(std::size_t words);

// The PIC18 stream's blocks: for each offset within a panel the eight bytes at that offset of
// every panel in turn, in device address order (PGM_Buffer holds each word high byte first).
std::vector<std::uint8_t> panelBlocks(const std::vector<std::uint8_t>& buffer, std::size_t panels);

} // namespace corvex::link

namespace corvex::Mod_MCU {

// "OK" or "NG"; no result for a key without a stream.
link::StepResult Write_PGM(App& app);

} // namespace corvex::Mod_MCU
