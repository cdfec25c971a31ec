#pragma once
// Opening the EEPROM editor, as the extended window's "PCﾊﾞｯﾌｧﾒﾓﾘ 修正" button does.

#include "app/App.h"

namespace corvex::ui {

// Shows the EEPROM editor modally for a device with data EEPROM; nothing for one without.
void openEepromEditor(App& app);

} // namespace corvex::ui
