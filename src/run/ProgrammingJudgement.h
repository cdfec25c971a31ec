#pragma once
// The end of a programming run that got through its steps: the areas' verification results
// judged, the pass or the failure counted, the result line on the status line and in the
// operation log, and on a failure the box of the areas' results.

namespace corvex {
class App;
}

namespace corvex::run {

// Run from the extended window's program-memory button, the EEPROM (and, without the
// configuration flag, the configuration) counts as not done. A run passes with "OKOKOK",
// "OK--OK" or "OK----"; a pass that verified the configuration too forgets the calibration
// values kept for the device.
void judgeProgramming(App& app);

} // namespace corvex::run
