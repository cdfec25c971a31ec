#pragma once
// How the device panel switches a value control: on, enabled on a white background; off,
// disabled on light grey (224, 224, 224), showing a value that cannot be edited.

namespace corvex::forms {
class Control;
}

namespace corvex {

void switchValueControl(forms::Control& control, bool on);

} // namespace corvex
