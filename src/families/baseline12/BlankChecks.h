#pragma once
// The blank checks of the 12-bit flash modules: each reads one area of the chip through the
// board and gives its status, "BLANK", "WRITTEN" ("CALIB" for a calibration word that is a
// MOVLW) or "ERROR" for a reply that did not come, lacks its end mark or holds no 12-bit word.
// The configuration check also gives the code-protect state, "PROTECT" or "NO_PROTECT". The
// checks neither lock controls nor release the port: their callers do.

#include "families/baseline12/Profile.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace corvex {
class App;
}

namespace corvex::families::baseline12 {

// The program size of the selected device (PGM_SIZE_WORD), within what a 12-bit chip can be.
std::uint32_t programSize(const App& app);

// Positions of the single-word exchanges on the calibrated parts: the OSCCAL word (the last
// program word), ID word k and the backup OSCCAL word.
std::uint32_t osccalPosition(const App& app);
std::uint32_t idPosition(const App& app, std::uint32_t k);
std::uint32_t backupPosition(const App& app);

// Each check returns its status. The configuration word: its code-protect state goes into
// CP_Status (left as it was on "ERROR"); Blank_CFG also puts the word into CFG_Image,
// Text_Config1, CFG_Value(1) and the grid.
std::string Blank_CFG(App& app, const Profile& profile);
std::string Blank_CFG_Status(App& app, const Profile& profile);

// Program memory, checked by the board, which sends back one word.
std::string Blank_PGM(App& app, const Profile& profile);

// The OSCCAL word into Calib_Word_Hi/Lo; Blank_OSCCAL also shows it in Text_OSCCAL_Data.
std::string Blank_OSCCAL(App& app, const Profile& profile);
std::string Blank_OSCCAL_Status(App& app, const Profile& profile);
// The backup OSCCAL word; Blank_Backup_OSCCAL keeps it in BackupOSC_Word_Hi/Lo and shows it
// in Text_BackUpOSC_Data, the status-only check keeps and shows nothing.
std::string Blank_Backup_OSCCAL(App& app, const Profile& profile);
std::string Blank_Backup_OSCCAL_Status(App& app, const Profile& profile);

// The four ID words into CFG_Image bytes 0 to 7 and the trace label; the status-only check
// stores and shows nothing.
std::string Blank_ID(App& app, const Profile& profile);
std::string Blank_ID_Status(App& app, const Profile& profile);

// The trace label of the version window: prefix and the four ID words of CFG_Image
// ("BLANK CHECK :0FFF:0FFF:0FFF:0FFF").
void traceIdWords(App& app, std::string_view prefix);

} // namespace corvex::families::baseline12
