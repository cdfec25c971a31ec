#include "device/ops/PanelControls.h"

#include "forms/Control.h"

namespace corvex {

void switchValueControl(forms::Control& control, bool on) {
    control.Enabled = on;
    control.BackColor = on ? forms::RGB(255, 255, 255) : forms::RGB(224, 224, 224);
}

} // namespace corvex
