#pragma once
// The blank checks of the PIC18 engine: program memory (the board ANDs it), the data EEPROM
// and the ID and configuration area (the program looks at them), and the whole check behind
// the blank-check button. Each area check returns "OK" (blank), "NG" (not blank) or "ER" (the
// reply failed).

#include "app/App.h"
#include "families/pic18/Profile.h"

#include <string>
#include <string_view>

namespace corvex::families::pic18 {

// The status line counts the seconds while the board works.
std::string Blank_PGM(App& app, const Profile& profile);
// Leaves the AND of the bytes in run.boardAnds.EE_And_Lo; EE_Buffer is not changed.
std::string Blank_EE(App& app, const Profile& profile);
// Leaves the AND of the ID bytes in run.boardAnds.CFG_And_Lo and the code-protect state by the
// rule of the read in run.protect.CP_Status; the ID and configuration buffers are not changed.
std::string Blank_CFG(App& app, const Profile& profile);
// The blank checks of the areas the profile's chips have, in area order, their results in the
// run's step results; an area they lack counts as blank ("OK").
void blankAreas(App& app, const Profile& profile);
// The blank-check button's operation: the areas the profile's chips have (an area they lack
// counts as blank), the status line, the report box when something is not blank, the log
// line; the controls locked meanwhile (the frame that started it releases the port).
void Blank_All(App& app, const Profile& profile);

// A line of the report box: the area's label, a tab, the word for its result ("OK": blank).
std::string blankReportLine(std::string_view label, std::string_view result);
// The report box's text: one line per area the profile's chips have and the code-protect
// line.
std::string blankReport(const Profile& profile, std::string_view pgm, std::string_view ee,
                        std::string_view cfg, std::string_view cpStatus);

} // namespace corvex::families::pic18
