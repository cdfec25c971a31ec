#pragma once
// The device of the last run put back at start-up.

namespace corvex {

class App;

// Selects the device stored under "deviceName" when the list holds it, else the one at the
// list position stored under "deviceNew" (0 on a first run; the only way the original knows, which
// picks another device once device6.ini has changed). A position outside the list, or one that is
// no number, selects nothing.
void restoreLastDevice(App& app);

} // namespace corvex
