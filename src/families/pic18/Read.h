#pragma once
// The reading procedures of the PIC18 engine: program memory, data EEPROM, and the ID,
// configuration and device-ID areas into the PC buffers and the main window's views, and the
// whole read behind the read button.

#include "app/App.h"
#include "families/pic18/Profile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvex::families::pic18 {

// Program memory into PGM_Buffer, words high byte first, and the ANDs of its bytes into
// run.boardAnds; "OK" or "NG" (a chunk that does not come within its bound). What came before
// a failure is kept and shown.
std::string Read_PGM(App& app, const Profile& profile);
// The data EEPROM into EE_Buffer and the AND of its bytes; "OK" or "NG" (no end mark, no
// reply).
std::string Read_EE(App& app, const Profile& profile);
// The ID, configuration and device-ID areas: ID_Buffer and Text_ID, CFG_Bytes, CFG_Value(1-7)
// and the grids, the device-ID bytes and labels, the configuration marks and the code-protect
// state; sets CFG_Read_Flag. "OK", or "NG" when a reply did not come.
std::string Read_CFG(App& app, const Profile& profile);
// The read button's operation: device check, the readers of the areas the profile's chips
// have, the summary, the checksum and the log line; the controls locked meanwhile (the frame
// that started it releases the port).
void Read_All(App& app, const Profile& profile);

// The status line at the end of a whole read.
struct ReadSummary {
    std::string message;
    std::string extra;
};
// pgmAnd and eeAnd: the 16-bit ANDs of the areas (0xFFFF: erased); marks: the seven marks of
// the configuration words by the profile's rule; cpStatus: the code-protect state, looked at
// only when something is written. nullopt for a state the profile's read has no text for: the
// status line keeps its text.
std::optional<ReadSummary> readSummary(std::int32_t pgmAnd, std::int32_t eeAnd,
                                       std::string_view marks, const Profile& profile,
                                       std::string_view cpStatus);

} // namespace corvex::families::pic18
