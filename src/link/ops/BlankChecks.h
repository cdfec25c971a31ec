#pragma once
// The board-resident blank checks, one memory area each. The board walks the area and returns
// the AND of the words or the words themselves; the procedure compares them with the erased
// pattern of the algorithm key's group. A key without a case sends only the mode letter and
// returns no result. The ANDs stay in App::run for the caller.

#include "link/ops/StepResult.h"

namespace corvex {
class App;
}

namespace corvex::Mod_MCU {

// Program memory: "OK" blank, "NG" written, "ER" reply missing or without its end mark.
link::StepResult Blank_PGM(App& app);

// Data EEPROM: "--" without EEPROM (nothing sent), else "OK", "NG" or "ER".
link::StepResult Blank_EE(App& app);

// ID and configuration words: the protection "--" or "CP" (the configuration word shows code
// protection; "" for the PIC18 and a reply that never came), the result "OK", "NG" or "ER".
link::ConfigCheck Blank_CFG(App& app);

} // namespace corvex::Mod_MCU
