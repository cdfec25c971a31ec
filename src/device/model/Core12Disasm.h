#pragma once
// The 12-bit core (baseline) instruction decoder and the OSCCAL information text of the
// 12-bit flash devices: what the calibration word typed in Text_OSCCAL_Data means.

#include "core/model/HexDigits.h"

#include <string>
#include <string_view>

namespace corvex::PIC10F200 {

// One hexadecimal character ("0" to "9", "A" to "F", "a" to "f") as 0 to 15; anything else,
// the empty text and texts of two or more characters included, 0.
inline int Hex_Char_To_Value(std::string_view character) {
    return Module1::HexDigit_Value(character);
}

// The mnemonic of the 12-bit instruction word with bits 11 to 8 in high (0 to 15) and bits 7 to
// 0 in low (0 to 255), operands as hexadecimal numbers: "MOVWF 0x05", "DECF 0x05 ,W",
// "BSF 0x03 ,7". Every word has a text; words without an instruction of their own decode by
// their fields (0x008 to 0x01F as TRIS, 0x041 to 0x05F as CLRF).
std::string Core12_Disasm(int high, int low);

// What Text_OSCCAL_Info shows for the text of Text_OSCCAL_Data (up to three hex digits, a
// missing or non-hex character counting 0): for a MOVLW word (first digit C) the calibration
// step from the centre frequency ("中心値 +40", "中心値 -1"), otherwise the instruction.
std::string OSCCAL_Info_Text(std::string_view data);

} // namespace corvex::PIC10F200
