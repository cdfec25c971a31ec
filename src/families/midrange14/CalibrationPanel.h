#pragma once
// The calibration selectors of the main window for the 14-bit flash template: filled and set
// up at device selection, set from the calibration words a read finds, and read back into the
// calibration words a configuration write sends.

#include "families/midrange14/Profile.h"

namespace corvex {
class App;
}

namespace corvex::families::midrange14 {

// The module's set-up at device selection: the 14-bit information page with the ID words and
// the calibration tabs, the selectors' lists and default items, their enabled state by the
// calibration-source check box, and erased ID words.
void Device_Init(App& app, const Profile& profile);

// Selects the items of calibration word 1 (CFG_Image bytes 16 and 17) and, for a module with
// two calibration words, of word 2 (bytes 18 and 19). A value a list does not offer leaves its
// selector as it is.
void showCalibration(App& app, const Profile& profile);

// Composes the calibration words from the selectors' texts into CFG_Image (bytes 16 and 17,
// and 18 and 19 for a module with two).
void composeCalibration(App& app, const Profile& profile);

} // namespace corvex::families::midrange14
