#include "device/model/DeviceViewLayout.h"

#include <cstdio>

namespace corvex {

DeviceViewLayout deviceViewLayout(const DeviceValues& values) {
    DeviceViewLayout layout;
    layout.Label_pm_size = "= " + std::to_string(values.PGM_SIZE_WORD) + " word";
    layout.eepromShown = values.EEPROM_BYTE != 0;
    // Beside the EEPROM view the program view ends above the EEPROM size captions; without it
    // it reaches down to the message frame, not over its title.
    layout.RichTxtPgmMem_Height = layout.eepromShown ? 2340 : 4065;
    if (layout.eepromShown)
        layout.Label_ed_size = "= " + std::to_string(values.EEPROM_BYTE) + " byte";
    if (values.CONFIG_Present[1]) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%04X",
                      static_cast<unsigned>(values.config.CFG_Value[1] & 0xFFFF));
        layout.Text_Config1 = digits;
    }
    return layout;
}

} // namespace corvex
