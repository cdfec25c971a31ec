#pragma once
// What every whole run of a 12-bit flash module does before its steps (the main window's
// command closes it with its own closing steps, run/MainCommandClosing.h).

namespace corvex {
class App;
}

namespace corvex::families::baseline12 {

// Locks the operation controls, hides the grid's cell editors and shows the hourglass.
void beginRun(App& app);

} // namespace corvex::families::baseline12
