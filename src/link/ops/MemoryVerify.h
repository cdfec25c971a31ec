#pragma once
// Verification of program memory and data EEPROM against the PC buffers for the devices whose
// algorithm the board carries out: the board streams the memory, the program compares it and
// lists each difference in the view of that memory.

#include "app/App.h"
#include "link/ops/StepResult.h"

#include <string>

namespace corvex::Mod_MCU {

// Compares program memory with PGM_Buffer: "OK" or "NG"; no result for a key the board does
// not serve. Leaves the reply in Rx_Buffer and the last compared word's reply index in
// run.stream.Rx_Position; for "12F6" the calibration word read in run.report.Calib_Read_Text. The
// 12-bit group copies the ID words of CFG_Image into PGM_Buffer after program memory first.
link::StepResult Verify_PGM(App& app);

// Compares the data EEPROM with EE_Buffer: "--" for a device without EEPROM (nothing sent),
// "OK" or "NG" after the exchange, "" for a key without EEPROM exchange.
std::string Verify_EE(App& app);

} // namespace corvex::Mod_MCU
