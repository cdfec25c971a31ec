#pragma once
// The device a HEX file named on the command line is loaded for, as start-up asks the device
// chooser for it.

#include <optional>
#include <string>

namespace corvex {
class App;
}

namespace corvex {

// The device named by the first command-line option when the list has it; otherwise the
// device Combo_device shows, as the chooser preselects it. Nothing when the list is empty:
// the file is not loaded.
std::optional<std::string> deviceForCommandLineFile(App& app);

} // namespace corvex
