#pragma once
// What every whole run of a 12-bit flash module does before its steps (the frame that started
// the run closes it).

namespace corvex {
class App;
}

namespace corvex::families::baseline12 {

// Locks the operation controls, hides the grid's cell editors and shows the hourglass.
void beginRun(App& app);

} // namespace corvex::families::baseline12
