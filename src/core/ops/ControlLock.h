#pragma once
// The lock of the operation controls of frmMain while the board is busy: every control that
// could start a second operation on the port, or change the device or the buffers under a
// running one. Elements outside this set (the option menu, the views, the calibration
// editors) are not touched.

#include <array>

namespace corvex {

class App;

namespace forms {
class Control;
}
namespace ui {
class frmMain;
}

// The 19 locked elements in the order the lock treats them.
std::array<forms::Control*, 19> lockedControls(ui::frmMain& frm);

} // namespace corvex

namespace corvex::Module1 {

void Control_Disable(App& app);
// Unlocks the set; Cmd_Extend_Program only where the algorithm key allows the extended window
// (pgmtype::allowsExtendedWindow).
void Control_Enable(App& app);

} // namespace corvex::Module1
