#pragma once
// Keeping the factory oscillator calibration of the PIC10F200 group across an erase: the
// OSCCAL word (a MOVLW in the last program word) and its backup copy after the ID words are
// read before a bulk erase and written again after it. The programming run chooses the OSCCAL
// word it writes: the chip's own, the loaded image's or the one typed in Text_OSCCAL_Data.

#include "families/baseline12/Exchanges.h"
#include "families/baseline12/Profile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvex {
class App;
}

namespace corvex::families::baseline12 {

// Reads the chip's OSCCAL word, then chooses the word to write into Calib_Word_Hi/Lo: the
// chip's (Chk_12F_CalibData_Select ticked; also shown in Text_OSCCAL_Data), else the typed
// one (Chk_UseFileData not ticked), else the image's last program word. Returns the chip's
// word as read, or nullopt for a read that fails, which shows "ERR" and chooses nothing.
std::optional<Word12> OSCCAL_Select(App& app, const Profile& profile);

// Before a bulk erase, with the chip's OSCCAL word as read, its backup word in
// BackupOSC_Word_Hi/Lo and the OSCCAL text as it was before the words were read: intact words
// are kept in the work folder; erased ones that would be written back are replaced by the
// values the user accepts (the OSCCAL word only where chipOsccal: the chip's own is the one
// written). operation: what stops, "プログラミング" or "消去". Empty when it goes on, else the
// status line of its stop.
struct OsccalBeforeErase {
    Word12 chip;
    std::string_view typedText;
    bool chipOsccal = true;
    std::string_view operation;
};
std::string osccalBeforeErase(App& app, const OsccalBeforeErase& found);

// After an erase that wrote both words back: reads them again, and removes the chip's kept
// entry once they are its values. False when they cannot be read or are not those values (the
// entry stays); true when the run answers for no entry (nothing is read then).
bool calibrationHeldAgain(App& app, const Profile& profile);

// Whether the chip's own OSCCAL word is the one the programming run writes.
bool chipOsccalChosen(App& app);

// Reads the chip's backup OSCCAL word into BackupOSC_Word_Hi/Lo and Text_BackUpOSC_Data;
// returns the word, or nullopt for a read that fails, which shows "ERR".
std::optional<Word12> Read_Backup_OSCCAL(App& app, const Profile& profile);

// Writes Calib_Word_Hi/Lo into the OSCCAL word, and BackupOSC_Word_Hi/Lo into the backup
// word: "CALIB" or "ERROR", and the status line says which.
std::string Write_OSCCAL(App& app, const Profile& profile);
std::string Write_Backup_OSCCAL(App& app, const Profile& profile);

// Three hex digit texts as d1 × 256 + d2 × 16 + d3 (a text that is no digit counts 0).
std::uint16_t Hex3_To_Word(std::string_view d1, std::string_view d2, std::string_view d3);

// Whether the OSCCAL text may be used where the typed word decides: not empty and hex digits
// only.
bool typedOsccalUsable(std::string_view text);

// Whether the choice of the programming run uses the typed word.
bool typedOsccalChosen(App& app);

} // namespace corvex::families::baseline12
