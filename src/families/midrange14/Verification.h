#pragma once
// The verification of the 14-bit flash template: program memory and data EEPROM read back and
// compared with the PC buffers, each difference a line in the area's view; and the verify
// operation of the main window's verify button.

#include "families/midrange14/Profile.h"

#include <string>
#include <string_view>

namespace corvex {
class App;
}

namespace corvex::families::midrange14 {

// Every program word against PGM_Buffer, all 16 bits: "OK" when all match and the reply
// closed with "@", else "NG". At most 101 difference lines; run.stream.Rx_Position the reply index
// of the last word compared.
std::string Verify_PGM(App& app, const Profile& profile);

// The data byte of every EEPROM location against EE_Buffer: "--" for a device without data
// EEPROM (nothing sent). Otherwise "NG" when a byte differs or the reply did not close with
// "@", and an "NG" given in earlier stays; else "OK".
std::string Verify_EE(App& app, const Profile& profile, std::string_view earlier);

// The chip check (unless the sheet's verify run has none), the configuration space, then
// (unless the chip is code-protected)
// program memory and EEPROM; the report and the log line with the outcome (the frame that
// started the run releases the port and gives the controls back).
void Verify_All(App& app, const Profile& profile);

} // namespace corvex::families::midrange14
