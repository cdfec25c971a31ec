#pragma once
// Start-up (Module1.Main): the first procedure of the program, before any window event. It
// shows the main window locked, reads the command line, makes the work folder, restores the
// settings, reads the device list, looks for the board on the stored port (or asks for a
// port), restores the last device, rotates the operation log, loads a HEX file named on the
// command line and unlocks the window.
//
// The single-instance test runs before it, in main(), so that a second copy ends before it
// shows anything.

#include <string>
#include <vector>

namespace corvex {
class App;
}

namespace corvex::Module1 {

enum class StartUpEnd {
    Running, // the main window is enabled and waits for the user
    Ended,   // the work folder cannot be used: the program ends after saying why
};

// args: the program's arguments, without the program's name.
StartUpEnd Main(App& app, const std::vector<std::string>& args);

} // namespace corvex::Module1
