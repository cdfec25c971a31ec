#pragma once
// Reading the chip in the socket into the PC buffers for the devices whose programming
// algorithm the board carries out itself: program memory (with the 12-bit configuration and ID
// words and the calibration word), the data EEPROM and the configuration side. Each assumes
// an open port and a board that has answered its identity; the caller releases the port.

#include "app/App.h"
#include "link/ops/StepResult.h"

#include <cstddef>
#include <vector>

namespace corvex::link {

// One block of a PIC18 program-memory read: its first buffer byte and its length.
struct ReadBlock {
    std::size_t first = 0;
    std::size_t length = 0;
};

// The blocks of 8192 bytes that cover `words` program words (two bytes each) of a PIC18, the
// last one only as long as the memory that is left: no byte of the device is skipped and none
// is read past its end.
std::vector<ReadBlock> pic18ReadBlocks(std::size_t words);

} // namespace corvex::link

namespace corvex::Mod_MCU {

// Program memory into PGM_Buffer: "OK" or "NG"; no result for a key without a read.
link::StepResult Read_PGM(App& app);

// The data EEPROM into EE_Buffer: "--" when the device has none, "OK" or "NG"; no result for
// a key without a read.
link::StepResult Read_EE(App& app);

// The configuration side: CFG_Image (12- and 14-bit), ID_Buffer, CFG_Bytes and the
// configuration words (PIC18), with the device ID shown on the panel. "OK" or "NG"; no result
// for a key without a read and for a PIC18 read that went well.
link::StepResult Read_CFG(App& app);

} // namespace corvex::Mod_MCU
