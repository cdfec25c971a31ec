#pragma once
// The operation buttons of the extended-programming window: those the selected device allows,
// and none while an operation holds the board.

namespace corvex {

class App;

// Enables the chip erase and the area and buffer buttons the device allows: none but the chip
// erase where the device has no area operations, the data-EEPROM ones of a PIC18 only with data
// EEPROM. While an operation holds the board, all of them stay disabled.
void enableExtendedButtons(App& app);

} // namespace corvex
