#pragma once
// Keeping the factory oscillator calibration of the PIC10F200 group across an erase: the
// OSCCAL word (a MOVLW in the last program word) and its backup copy after the ID words are
// read before a bulk erase and written again after it. The programming run chooses the OSCCAL
// word it writes: the chip's own, the loaded image's or the one typed in Text_OSCCAL_Data.

#include <cstdint>
#include <string>
#include <string_view>

namespace corvex {
class App;
}

namespace corvex::baseline12 {

// Reads the chip's OSCCAL word, then chooses the word to write into Calib_Word_Hi/Lo: the
// chip's (Chk_12F_CalibData_Select ticked; also shown in Text_OSCCAL_Data), else the typed
// one (Chk_UseFileData not ticked), else the image's last program word. A read that fails
// sets result "ERROR", shows "ERR" and chooses nothing.
void OSCCAL_Select(App& app, std::string& result);

// Reads the chip's backup OSCCAL word into BackupOSC_Word_Hi/Lo and Text_BackUpOSC_Data; a
// read that fails sets result "ERROR" and shows "ERR".
void Read_Backup_OSCCAL(App& app, std::string& result);

// Writes Calib_Word_Hi/Lo into the OSCCAL word, and BackupOSC_Word_Hi/Lo into the backup
// word: result "CALIB" or "ERROR", and the status line says which.
void Write_OSCCAL(App& app, std::string& result);
void Write_Backup_OSCCAL(App& app, std::string& result);

// Three hex digit texts as d1 × 256 + d2 × 16 + d3 (a text that is no digit counts 0).
std::uint16_t Hex3_To_Word(std::string_view d1, std::string_view d2, std::string_view d3);

// Whether the OSCCAL text may be used where the typed word decides: not empty and hex digits
// only.
bool typedOsccalUsable(std::string_view text);

// Whether the choice of the programming run uses the typed word.
bool typedOsccalChosen(App& app);

} // namespace corvex::baseline12
