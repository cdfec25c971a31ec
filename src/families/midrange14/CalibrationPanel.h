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

// Selects the items of the sheet's calibration word 1 in CFG_Image and, for a module whose
// second word carries WUR and LVD, of that word. A value a list does not offer leaves its
// selector as it is; the plain boxes are left alone. A sheet whose panel hides the
// calibration-source box leaves its selectors as they are.
void showCalibration(App& app, const Profile& profile);
// The same for every sheet, hidden selectors too: the words a configuration write is to
// compose from them.
void selectCalibration(App& app, const Profile& profile);

// Composes the calibration words from the selectors' texts into CFG_Image at the sheet's
// calibration words.
void composeCalibration(App& app, const Profile& profile);

} // namespace corvex::families::midrange14
