#pragma once
// The closing steps of a main-window command.

#include "run/OperationCommand.h"

namespace corvex {
class App;
}

namespace corvex::run {

// What a run enables again at its end when the continuous programming mode leaves it more
// than the three programming buttons.
enum class ControlsBack {
    MainWindow,  // the main window's operation controls (Module1.Control_Enable)
    BothWindows, // those of both windows, then one yield (PIC18_MODULE.Control_Enable)
};

// The port released, the operation controls unlocked (only Program, Blank check and Verify
// while the continuous programming mode is on, except after a read), the default pointer, and
// the command's last step.
void closeMainCommand(App& app, OperationCommand command,
                      ControlsBack controls = ControlsBack::MainWindow);

} // namespace corvex::run
