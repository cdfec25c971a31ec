#pragma once
// What the selected device's sizes and first configuration word change on the main window:
// the size captions, whether the EEPROM view is shown, the program view's height and the
// configuration word caption. The window applies it after a device selection.

#include "device/model/DeviceValues.h"

#include <string>

namespace corvex {

struct DeviceViewLayout {
    std::string Label_pm_size; // "= 2048 word"
    // rText_EepromMem, Label4 and Label_ed_size are shown only for a device with EEPROM; the
    // EEPROM view's text is emptied when it is hidden.
    bool eepromShown = false;
    std::string Label_ed_size;    // "= 128 byte"; not shown without EEPROM
    int RichTxtPgmMem_Height = 0; // twips: 2340 beside the EEPROM view, 4065 without it
    std::string Text_Config1;     // word 1's low 16 bits, four upper-case hex digits, or ""
};

DeviceViewLayout deviceViewLayout(const DeviceValues& values);

} // namespace corvex
