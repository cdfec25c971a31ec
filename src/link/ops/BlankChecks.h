#pragma once
// The board-resident blank checks, one memory area each. The board walks the area and returns
// the AND of the words or the words themselves; the procedure compares them with the erased
// pattern of the algorithm key's group. A key without a case sends only the mode letter and
// leaves the result as the caller set it ("--"). The ANDs stay in App::run for the caller.

#include <string>

namespace corvex {
class App;
}

namespace corvex::Mod_MCU {

// Program memory: "OK" blank, "NG" written, "ER" reply missing or without its end mark.
void Blank_PGM(App& app, std::string& result);

// Data EEPROM: "--" without EEPROM (nothing sent), else "OK", "NG" or "ER".
void Blank_EE(App& app, std::string& result);

// ID and configuration words: protection receives "--" or "CP" (the configuration word shows
// code protection), result "OK", "NG" or "ER".
void Blank_CFG(App& app, std::string& protection, std::string& result);

} // namespace corvex::Mod_MCU
