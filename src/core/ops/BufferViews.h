#pragma once
// The buffer views of the main window: the program-memory dump in RichTxtPgmMem, the EEPROM
// dump in rText_EepromMem, each written as its view file in the work folder
// ("pgmmemory_temp.txt", "eepmemory_temp.txt") and shown from it, and the ID, configuration
// and checksum texts of the device panel.

#include "app/App.h"

namespace corvex::Module1 {

// The program-memory dump, in the parity view while "パリティ表示：" is ticked.
void PGM_Display(App& app);
// The EEPROM dump of the 12/14-bit families (two buffer bytes per location).
void EEPROM_Display(App& app);
// The EEPROM dump of the PIC18 families (one buffer byte per location).
void EEPROM_Display_Adr(App& app);
// Text_ID, Text_ID1 to Text_ID4, Text_Config1, Text_Config2 and LblCheckSUM.
void CFG_ID_Display(App& app);

} // namespace corvex::Module1
