#pragma once
// The writes of program memory and data EEPROM of the 14-bit flash template: each a stream
// paced by the board, one word or location on each of its requests, closed by its "@". They
// neither check the device, erase, verify nor release the port.

#include "families/midrange14/Profile.h"
#include "link/wire/ExchangeRun.h"

#include <string>
#include <string_view>

namespace corvex {
class App;
}

namespace corvex::families::midrange14 {

// The status texts of a write stream: while it runs, when it stopped (with what the stream
// found added), when it ended well, and for a closing reply other than "@" when that is not
// the stop text with "  終了コードを受信できませんでした。" added.
struct WriteTexts {
    std::string_view writing;
    std::string_view failed;
    std::string_view done;
    std::string_view noEndMark = {};
};

// The program-memory stream with the module's letters for the selected device, the progress
// bar shown meanwhile, and the status line as texts say.
link::Outcome writeProgramStream(App& app, const Profile& profile, const WriteTexts& texts);
// The EEPROM stream of the device's locations; a location the board reports as not taken is
// named with the word sent and the word read back.
link::Outcome writeEepromStream(App& app, const Profile& profile, const WriteTexts& texts);

// PGM_Buffer into program memory with the module's letters for the selected device; "OK" or
// "NG".
std::string Write_PGM(App& app, const Profile& profile);
// EE_Buffer into the data EEPROM; "OK", "NG", or "--" for a device without one.
std::string Write_EE(App& app, const Profile& profile);

} // namespace corvex::families::midrange14
