#pragma once
// The frame of the four operation commands of the main window: one run at a time, the guard
// that a device is chosen, the board check, the dispatch to the device's family module or the
// command's own path, and the closing steps.

#include "ui/ops/OperationDispatch.h"

namespace corvex {
class App;
}

namespace corvex::ui {

// Runs a main-window command (Blank, Verify, Program or Read) through its frame. Refused while
// another operation runs.
void runMainCommand(App& app, run::OperationCommand command);
// The same inside an operation that already runs (the extended window's program button).
void mainCommand(App& app, run::OperationCommand command);

} // namespace corvex::ui
