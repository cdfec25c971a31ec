#pragma once
// The erases of the PIC18 engine: the sheet's erase row for the area and the two 3-byte values
// of the device's ERASE3C0005-04_ keys, each answered by the board with one byte, "@" when it
// has erased. None of them locks the controls, shows progress or releases the port.

#include "app/App.h"
#include "families/pic18/Profile.h"

#include <string>

namespace corvex::families::pic18 {

inline constexpr std::string_view kChipErasing =
    "チップ消去..........チップイレース中（コードプロテクト解除）..........";
// The whole chip and its code protection: "OK" or "NG". workingText (none for "") opens it;
// the status line ends with erasedText (none for "") when the board has erased it.
std::string chipErase(App& app, const Profile& profile, std::string_view erasedText,
                      std::string_view workingText = kChipErasing);
// chipErase with this engine's text.
std::string Chip_Erase(App& app, const Profile& profile);
// The configuration and its code protection, without a text of its own unless it fails; "OK"
// or "NG".
std::string Erase_CFG(App& app, const Profile& profile);
// The chip erase that ends an erase by areas: it takes the ID locations, which no area erase
// takes (and everything else with them); no text of its own unless it fails. "OK" or "NG".
std::string eraseIdLocations(App& app, const Profile& profile);
// The erase of the programming run: the chip erase (after the data EEPROM erases the sheet asks
// for, their result in run.steps.EE_Step_Result), or by the sheet's eraseByAreas the data
// EEPROM where the chips have one (its result in run.steps.EE_Step_Result), the configuration,
// the blocks and, for the ID locations, the chip; "OK" when the chip erase is, and by areas
// the configuration and block erases too. The data EEPROM erases decide nothing.
std::string eraseForProgramming(App& app, const Profile& profile);
// The data EEPROM; "OK" or "NG".
std::string Erase_EE(App& app, const Profile& profile);
// The boot block and blocks 1 to 8 the device has (value 2's first byte not 0), each with its
// own opening; run.steps.Result_List one "OK " or "NG " per block. "OK", "NG", or "ER" when a
// block's reply did not come (the blocks after it are not erased). A device without any block
// is an error of its device data: "NG", nothing sent. The success text only where the sheet
// says so.
std::string Erase_Block(App& app, const Profile& profile);

} // namespace corvex::families::pic18
