#pragma once
// The writers of the PIC18 engine: program memory, data EEPROM, and the ID and configuration
// bytes, each streamed by the sheet's row from the PC buffers on the board's requests and
// closed by its "@".
// None of them erases, verifies, locks the controls or releases the port.

#include "app/App.h"
#include "families/pic18/Profile.h"

#include <cstdint>
#include <string>

namespace corvex::families::pic18 {

// Words 0 to LastAddressOfUserCodeForPIC18_Word - 1 in blocks of 8 bytes in chip order; "OK"
// or "NG".
std::string Write_PGM(App& app, const Profile& profile);
// Bytes 0 to count - 1 of EE_Buffer: "OK", "NG", or "--" for a device without data EEPROM.
std::string writeEeprom(App& app, const Profile& profile, std::size_t count);
// writeEeprom of bytes 0 to LastAddressOfUserDataForPIC18_Byte - 1.
std::string Write_EE(App& app, const Profile& profile);
// The eight ID bytes, then configuration words 1 to 7 low byte first: "OK" (the status line
// then says writtenText) or "NG".
std::string writeConfig(App& app, const Profile& profile, std::string_view writtenText);
// writeConfig with this engine's text.
std::string Write_CFG(App& app, const Profile& profile);

// The block-count field of a program write: the number of 8-byte blocks that follow (the
// bytes of words rounded up to whole blocks) minus one, as 16 bits (0xFFFF for none). Counted
// in whole numbers: a rounding of (2 x words - 8) / 8 would announce a block too few where the
// last block is only partly used.
std::uint16_t programBlockField(std::int32_t words);

} // namespace corvex::families::pic18
