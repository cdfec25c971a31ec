#pragma once
// Single words of a 14-bit chip that an erase would lose: the calibration word at the end of
// program memory and the configuration block with the bandgap bits of the configuration word,
// read before an erase and written back after it; and the configuration block that the
// configuration programming sends. Each returns its result, "OK", "ER" or "NG" (or none,
// where said).

#include "link/ops/StepResult.h"

#include <string>

namespace corvex {
class App;
}

namespace corvex::Mod_MCU {

// Reads the calibration word (the last program word) into Calib_Word_Hi/Calib_Word_Lo of the
// "12F6" and "12C6" chips: "OK" or "ER". Other keys read nothing, return no result and say
// that the read failed.
link::StepResult Word_Read(App& app);

// Writes the calibration value back as RETLW (0x34, Calib_Word_Lo) on the 14-bit keys: "OK"
// or "ER"; "" for keys that have no such word.
std::string Word_Write(App& app);

// Reads the 8-word configuration block into CFG_Work and its bandgap bits into BG_Bits: "OK"
// or "NG".
std::string CFG_Word_Read(App& app);

// Writes words 0 to 7 of CFG_Work back on the board's requests: "OK" or "NG".
std::string CFG_Word_Write(App& app);

// Builds CFG_Block from CFG_Image and the chip's reserved words and device ID ("EPROM2": then
// marks CFG_Image with its check bits): "OK" or "NG".
std::string CFG_Modify(App& app);

} // namespace corvex::Mod_MCU
