#pragma once
// The main-window commands for a device without a family module: the board-resident
// algorithms of the device's algorithm key, between the frame's board check and its closing
// steps.

namespace corvex {
class App;
}

namespace corvex::ui {

void blankCheckPath(App& app);
void programPath(App& app);
void readPath(App& app);
void verifyPath(App& app);

// The first step of the program and verify paths: the program and EEPROM buffers shown.
void showPcBuffers(App& app);

} // namespace corvex::ui
