#pragma once
// What a read of the PIC18 configuration side puts into the buffers and the main window: the
// ID bytes with the ID box, the configuration bytes with words 1 to 7 and their grids, the two
// device-ID bytes with their labels, and the code-protect state the read ends with.

#include "app/App.h"
#include "families/pic18/Profile.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace corvex::families::pic18 {

// ID_Buffer from the first 8 bytes; Text_ID their low digits.
void showId(App& app, const std::vector<std::uint8_t>& bytes);
// CFG_Bytes from the 16 bytes, CFG_Value(1-7) (low byte first) and the grids;
// run.report.CFG_Verify_Marks, one mark a word by the marks' rule.
void takeConfiguration(App& app, const std::vector<std::uint8_t>& bytes, ConfigMarks marks);
// Whether marks, as takeConfiguration leaves them by rule, name a word that differs from its
// erased value.
bool configWritten(std::string_view marks, ConfigMarks rule);
// run.identity.DevID_Bytes and the two device-ID labels from the first two bytes.
void showDeviceId(App& app, const std::vector<std::uint8_t>& bytes);
// The end of a whole read of the configuration side: showDeviceId, the code-protect state of
// configuration word 5 by the read's rule in run.protect.CP_Status and, when saysState, its
// text on the status line ("読み出し完了。" when unprotected).
void endConfigRead(App& app, const std::vector<std::uint8_t>& deviceIdBytes, bool saysState);

} // namespace corvex::families::pic18
