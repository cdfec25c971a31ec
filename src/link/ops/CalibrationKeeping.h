#pragma once
// Single words of a 14-bit chip that an erase would lose: the calibration word at the end of
// program memory and the configuration block with the bandgap bits of the configuration word,
// read before an erase and written back after it; and the configuration block that the
// configuration programming sends. Each takes the caller's result and writes "OK", "ER" or
// "NG" into it (or leaves it, where said).

#include <string>

namespace corvex {
class App;
}

namespace corvex::Mod_MCU {

// Reads the calibration word (the last program word) into Calib_Word_Hi/Calib_Word_Lo of the
// "12F6" and "12C6" chips: "OK" or "ER". Other keys read nothing and leave result as it was.
void Word_Read(App& app, std::string& result);

// Writes the calibration value back as RETLW (0x34, Calib_Word_Lo) on the 14-bit keys: "OK"
// or "ER"; "" for keys that have no such word.
void Word_Write(App& app, std::string& result);

// Reads the 8-word configuration block into CFG_Work and its bandgap bits into BG_Bits: "OK"
// or "NG".
void CFG_Word_Read(App& app, std::string& result);

// Writes words 0 to 7 of CFG_Work back on the board's requests: "OK" or "NG".
void CFG_Word_Write(App& app, std::string& result);

// Builds CFG_Block from CFG_Image and the chip's reserved words and device ID ("EPROM2": then
// marks CFG_Image with its check bits): "OK" or "NG".
void CFG_Modify(App& app, std::string& result);

} // namespace corvex::Mod_MCU
