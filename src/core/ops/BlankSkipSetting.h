#pragma once
// The blank-skip option shown on the Program button, and the menu item and extended
// programming offered only for the flash families.

namespace corvex {
class App;
}

namespace corvex::Module1 {

// Program button caption after the check mark of mnuBlankSkip; mnuBlankSkip and
// Cmd_Extend_Program enabled for the devices the device table marks blankSkip (the PIC10F,
// PIC12F, PIC16F, PIC18F and QX-BRD names) and disabled (with the plain caption) for any other
// or no device. The mark is left as it is.
void BlankSkip_Setting(App& app);

} // namespace corvex::Module1
