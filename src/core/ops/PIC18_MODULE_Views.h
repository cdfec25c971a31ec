#pragma once
// The buffer views of the PIC18 helpers (PIC18_MODULE).

#include "app/App.h"

namespace corvex::PIC18_MODULE {

// Redraws the EEPROM view from EE_Buffer, one byte per location, through
// "eepmemory_temp.txt" in the work folder; the box keeps its visibility.
void EEPROM_Display(App& app);

} // namespace corvex::PIC18_MODULE
