#pragma once
// The 12-bit core (baseline) instruction decoder and the OSCCAL information text of the
// 12-bit flash devices: what the calibration word typed in Text_OSCCAL_Data means. These
// helpers serve every 12-bit module, so they sit in the namespace of the core, not of one
// module.

#include "core/model/HexDigits.h"

#include <string>
#include <string_view>

namespace corvex::core12 {

// One hexadecimal character ("0" to "9", "A" to "F", "a" to "f") as 0 to 15; anything else,
// the empty text and texts of two or more characters included, 0.
inline int Hex_Char_To_Value(std::string_view character) {
    return Module1::HexDigit_Value(character);
}

// The fields of a 12-bit instruction word (0x000 to 0xFFF).
struct Core12Instruction {
    enum class Form {
        None,     // NOP, OPTION, SLEEP, CLRWDT, CLRW
        Tris,     // TRIS f, f the low three bits
        File,     // MOVWF f, CLRF f
        FileDest, // byte operations with f and the destination d
        Bit,      // bit operations with f and the bit number
        Literal,  // RETLW, MOVLW, IORLW, ANDLW, XORLW with k
        Call,     // CALL with the eight-bit target k
        Goto,     // GOTO with the nine-bit target k
    };
    std::string_view mnemonic; // upper case: "MOVWF"
    Form form = Form::None;
    int f = 0;   // the register (Tris: the low three bits)
    int d = 0;   // 1: the result goes to f, 0: to W
    int bit = 0; // 0 to 7
    int k = 0;   // literal or target address
    // False for the words that encode no instruction of their own and are decoded by their
    // fields: 0x008 to 0x01F (as TRIS) and 0x041 to 0x05F (as CLRF).
    bool instruction = true;
};

// The instruction of the word; every word has one (see Core12Instruction::instruction).
Core12Instruction Core12_Decode(int word);

// The mnemonic of the 12-bit instruction word with bits 11 to 8 in high (0 to 15) and bits 7 to
// 0 in low (0 to 255), operands as hexadecimal numbers: "MOVWF 0x05", "DECF 0x05 ,W",
// "BSF 0x03 ,7". Every word has a text; words without an instruction of their own decode by
// their fields (0x008 to 0x01F as TRIS, 0x041 to 0x05F as CLRF).
std::string Core12_Disasm(int high, int low);

// What Text_OSCCAL_Info shows for the text of Text_OSCCAL_Data (up to three hex digits, a
// missing or non-hex character counting 0): for a MOVLW word (first digit C) the calibration
// step from the centre frequency ("中心値 +40", "中心値 -1"), otherwise the instruction.
std::string OSCCAL_Info_Text(std::string_view data);

} // namespace corvex::core12
