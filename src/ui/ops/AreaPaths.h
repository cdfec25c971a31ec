#pragma once
// The area buttons of the extended-programming window for a device without a family module:
// the board's own algorithms for one memory area, after the window's checks. The "12F6"
// devices keep their calibration word and band-gap bits across the erases; an erase that
// cannot have them stops before it sends anything, the data EEPROM's erase included.

namespace corvex {
class App;
}

namespace corvex::ui {

void chipErasePath(App& app);
void programMemoryErasePath(App& app);
void dataErasePath(App& app);
void dataProgramPath(App& app);
void programMemoryReadPath(App& app);
void dataReadPath(App& app);

} // namespace corvex::ui
