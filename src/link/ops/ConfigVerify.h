#pragma once
// Verification of the ID and configuration words for the devices whose algorithm the board
// carries out: the board reads them back, the program compares and reports code protection.

#include "app/App.h"

#include <string>

namespace corvex::Mod_MCU {

// Compares with CFG_Image (PIC18: with ID_Buffer and the configuration-word tables) and keeps
// what it read in run.report.Verify_CFG_Text, run.report.Verify_ID_Text and ("12F6")
// run.report.CFG_Read_Text. protection receives "--" or "CP", result "OK" or "NG"; both unchanged
// for a key the board does not serve, protection also when the reply never came whole.
void Verify_CFG(App& app, std::string& protection, std::string& result);

// Checks the configuration write just made against run.stream.CFG_Block (12-bit: CFG_Image), with a
// status line without data; no PIC18 case. Writes no text values.
void Verify_CFG_Word(App& app, std::string& protection, std::string& result);

} // namespace corvex::Mod_MCU
