#pragma once
// The configuration-block design of the 14-bit flash engine (the PIC12F683 module): procedures
// of their own where the flow and texts differ from the template's, on the module's sheet for
// its letters, opening, identity and layout. The configuration space is read 16 words at a
// time; the configuration write sends a block of the ID words (bits 11-4 set), the chip's words
// 4 to 6 as read just before and the configuration word, eight words, never the calibration
// word 8, which the selectors of tab 4 only display.
//
// The area procedures leave the port, the controls and the pointer as they find them unless
// they run alone (`Alone::Yes`, the extended window's buttons), when they give the controls and
// the pointer back at their end.

#include "families/midrange14/Profile.h"

#include <string>

namespace corvex {
class App;
}

namespace corvex::families::midrange14::configblock {

// Whether an area procedure runs on its own from the extended window or as a step of a run.
enum class Alone : bool { No, Yes };

// Device selection: tab 4 alone, its three selectors filled with their largest items and
// left disabled, as is the calibration check box.
void Device_Init(App& app, const Profile& sheet);
// The silicon labels and the selectors from the configuration words of a reply (16 words).
void showSilicon(App& app, const Profile& sheet, std::span<const std::uint8_t> reply);

// Blank checks: "YB", "NB", "ER" (no reply in time), "NG" (no end mark); Blank_CFG leaves ""
// for a code-protected chip and sets CP_Status ("--" or "CP").
std::string Blank_PGM(App& app, const Profile& sheet);
std::string Blank_EE(App& app, const Profile& sheet);
std::string Blank_CFG(App& app, const Profile& sheet);
void Blank_All(App& app, const Profile& sheet);

// Reads into the PC buffers: "OK" or "NG"; Read_CFG sets CP_Status ("" or "CP").
std::string Read_PGM(App& app, const Profile& sheet, Alone alone);
std::string Read_EE(App& app, const Profile& sheet, Alone alone);
std::string Read_CFG(App& app, const Profile& sheet, Alone alone);
void Read_All(App& app, const Profile& sheet);

// Writes: "OK", "NG" or "ER".
std::string Write_PGM(App& app, const Profile& sheet);
std::string Write_EE(App& app, const Profile& sheet, Alone alone);
// The configuration block to write: the image's ID and configuration words around the chip's
// words 4 to 6; the silicon labels and selectors from the chip. "OK" or "ER".
std::string Read_CFG_Fixed(App& app, const Profile& sheet);
// The first eight words of the block; "OK" or "NG".
std::string Write_CFG(App& app, const Profile& sheet);

// Verifies: "OK" or "NG"; Verify_CFG sets CP_Status ("--" or "CP").
std::string Verify_PGM(App& app, const Profile& sheet);
std::string Verify_EE(App& app, const Profile& sheet);
std::string Verify_CFG(App& app, const Profile& sheet);
void Verify_All(App& app, const Profile& sheet);

// Erases: program memory with the configuration words (the calibration word kept), the data
// EEPROM, both in turn. "OK", "NG", or "ER" for no reply in time.
std::string Erase_PGM(App& app, const Profile& sheet);
std::string Erase_EE(App& app, const Profile& sheet);
std::string Chip_Erase(App& app, const Profile& sheet);
// The extended window's EEPROM programming: erase, write, verify; the port released.
void Write_EE_All(App& app, const Profile& sheet);

// The programming run of the program button, also from the extended window's program-memory
// button (Ext_PGM_Flag: the EEPROM left as it is and no summary).
void Program_All(App& app, const Profile& sheet);

} // namespace corvex::families::midrange14::configblock
