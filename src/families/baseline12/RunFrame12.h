#pragma once
// What every whole run of a 12-bit flash module does around its steps: the operation controls
// locked and the hourglass shown at the start, the port released and the controls unlocked at
// the end, and the operation log's line of a blank check, read or verify.

#include <string_view>

namespace corvex {
class App;
}

namespace corvex::baseline12 {

// Locks the operation controls, hides the grid's cell editors and shows the hourglass.
void beginRun(App& app);

// Releases the port; then, while the menu entry mnuLock is checked and lockMenu says it
// counts, enables only the program, blank-check and verify buttons, else every operation
// control; the default pointer; the main window repainted at once.
void endRun(App& app, bool lockMenu = true);

// Appends to LOG_NEW0.txt in the work folder: a Tab, text, a Tab, the date and time, CR LF.
// A log that cannot be written costs the run nothing.
void appendLogLine(App& app, std::string_view text);

} // namespace corvex::baseline12
