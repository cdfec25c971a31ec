#pragma once
// The lock of the operation controls around a PIC18 operation: the main window's operation
// controls and menus, in the order the core's lock treats them, and the operation buttons of
// the extended-programming window.

#include "app/App.h"

namespace corvex::PIC18_MODULE {

// Disables every locked control, has the main window redrawn and lets window events run.
void Control_Disable(App& app);
// Enables every locked control, the extended-programming button whatever the device, the
// extended window's data-EEPROM buttons only for a device with data EEPROM (the window's
// buttons wait for the end of the operation that holds the board), and lets window events run.
void Control_Enable(App& app);

} // namespace corvex::PIC18_MODULE
