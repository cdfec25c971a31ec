#pragma once
// Programming of the data EEPROM and of the configuration words for the devices whose
// algorithm the board carries out: the board asks for each word or byte and the program sends
// it; the board closes with "@".

#include "app/App.h"
#include "link/ops/StepResult.h"

namespace corvex::Mod_MCU {

// Writes the data EEPROM from EE_Buffer: "OK", "NG", or "--" for a device without EEPROM
// (nothing sent); no result for a key without the EEPROM write (the mode letter only).
link::StepResult Write_EE(App& app);

// Writes the 12-bit configuration word (CFG_Image), the 14-bit configuration block
// (run.stream.CFG_Block, words 4-6 marked with bit 15 on the wire) or the PIC18 ID and
// configuration bytes: "OK" or "NG"; no result for a key the board does not serve.
link::StepResult Write_CFG(App& app);

} // namespace corvex::Mod_MCU
