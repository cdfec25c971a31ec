#pragma once
// The closing steps of a main-window command.

#include "run/OperationCommand.h"

namespace corvex {
class App;
}

namespace corvex::run {

// The port released, the operation controls unlocked (only Program, Blank check and Verify
// while the continuous programming mode is on, except after a read), the default pointer, and
// the command's last step.
void closeMainCommand(App& app, OperationCommand command);

} // namespace corvex::run
