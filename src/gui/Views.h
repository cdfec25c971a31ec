#pragma once
// The view of each kind of control.

#include <memory>

namespace corvex::forms {
class Control;
}

namespace corvex::gui {

class ControlView;
class FormWindow;

// The view of control; nullptr for the kinds that have no widget on the form (menu items,
// which the menu bar shows, and the common dialog).
std::unique_ptr<ControlView> makeView(forms::Control& control, FormWindow& window);

} // namespace corvex::gui
