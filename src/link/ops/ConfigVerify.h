#pragma once
// Verification of the ID and configuration words for the devices whose algorithm the board
// carries out: the board reads them back, the program compares and reports code protection.

#include "app/App.h"
#include "link/ops/StepResult.h"

namespace corvex::Mod_MCU {

// Compares with CFG_Image (PIC18: with ID_Buffer and the configuration-word tables) and keeps
// what it read in run.report.Verify_CFG_Text, run.report.Verify_ID_Text and ("12F6")
// run.report.CFG_Read_Text. The protection "--" or "CP", the result "OK" or "NG"; neither for a
// key the board does not serve, no protection when the reply never came whole.
link::ConfigCheck Verify_CFG(App& app);

// Checks the configuration write just made against run.stream.CFG_Block (12-bit: CFG_Image), with a
// status line without data; no PIC18 case. Writes no text values.
link::ConfigCheck Verify_CFG_Word(App& app);

} // namespace corvex::Mod_MCU
