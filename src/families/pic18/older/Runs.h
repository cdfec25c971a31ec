#pragma once
// The whole operations of the older PIC18 design behind the main window's buttons (read, blank
// check, verify, program) and its chip erase: each runs the area procedures on the sheet in a
// fixed order, says the outcome on the status line and in a box, writes its log line, locks
// the controls for the run and releases the port at its end.

#include "app/App.h"
#include "families/pic18/EepromSize.h"
#include "families/pic18/Read.h"
#include "families/pic18/older/Profile.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace corvex::families::pic18::older {

// Device check, program memory, data EEPROM, configuration; the summary, the checksum and the
// log line when all four came.
void Read_All(App& app, const Profile& profile);
// The three blank checks; the report box when something is not blank; the log line.
void Blank_All(App& app, const Profile& profile);
// Device check, configuration, then program memory and data EEPROM unless the chip is
// code-protected; the report box on a difference; the log line.
void Verify_All(App& app, const Profile& profile);
// The programming run: device check, blank checks and the overwrite question, chip erase,
// writes and verifications, the counted summary and the log line.
void Program_All(App& app, const Profile& profile);
// The chip erase with the sheet's text: "OK" or "NG".
std::string Chip_Erase(App& app, const Profile& profile);

// The status line at the end of a read whose every step came: the ANDs of the three areas
// (0xFFFF erased) and the code-protect state, looked at only when something is written.
ReadSummary writtenSummary(const Profile& profile, std::int32_t pgmAnd, std::int32_t eeAnd,
                           std::int32_t cfgAnd, std::string_view cpStatus);
// The blank check's report box: a line per area and the code-protect line.
std::string blankReport(std::string_view pgm, std::string_view ee, std::string_view cfg,
                        std::string_view cpStatus);
// The verification's report box after a difference.
std::string verifyReport(std::string_view pgm, std::string_view ee, std::string_view cfg,
                         std::string_view marks, std::string_view id);

} // namespace corvex::families::pic18::older
