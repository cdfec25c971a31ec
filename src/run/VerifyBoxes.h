#pragma once
// What a verification of program memory, EEPROM and configuration tells the user: the box of
// a code-protected chip that was not compared, the box of the areas that differ, and the
// closing pauses before the end line of the log.

#include <string>

namespace corvex {
class App;
struct RunState;
} // namespace corvex

namespace corvex::run {

// The status line and the stop box of a chip whose code protection stopped the verification.
void verifySkippedAsProtected(App& app);

// The areas' lines of the difference box: program memory, EEPROM (left out for "--") and the
// configuration with what its verification read.
std::string verifyAreasText(const RunState& run);

// The difference box: an empty line, then text.
void verifyDifferencesBox(App& app, const std::string& text);

// Two pauses of 200 ms with the window events run around them.
void verifyClosingPauses(App& app);

} // namespace corvex::run
