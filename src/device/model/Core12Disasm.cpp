#include "device/model/Core12Disasm.h"

#include "core/model/TextCharacters.h"

#include <array>

namespace corvex::PIC10F200 {

namespace {

std::string hh(int value) {
    std::string digits;
    appendHexByte(digits, static_cast<std::uint8_t>(value));
    return digits;
}

// Byte-oriented file register operations, 0x080 to 0x3FF, by bits 9 to 6 of the word.
constexpr std::array<std::string_view, 16> fileOps{
    "",     "",     "SUBWF", "DECF",   "IORWF", "ANDWF", "XORWF", "ADDWF",
    "MOVF", "COMF", "INCF",  "DECFSZ", "RRF",   "RLF",   "SWAPF", "INCFSZ"};

// Bit operations 0x400 to 0x7FF by bits 9 and 8.
constexpr std::array<std::string_view, 4> bitOps{"BCF", "BSF", "BTFSC", "BTFSS"};

// Literal and control operations 0x800 to 0xFFF by bits 11 to 8 (GOTO takes two).
constexpr std::array<std::string_view, 8> literalOps{"RETLW", "CALL",  "GOTO",  "GOTO",
                                                     "MOVLW", "IORLW", "ANDLW", "XORLW"};

} // namespace

std::string Core12_Disasm(int high, int low) {
    high &= 0x0F;
    low &= 0xFF;
    const int word = high << 8 | low;
    switch (word) {
    case 0x000:
        return "NOP";
    case 0x002:
        return "OPTION";
    case 0x003:
        return "SLEEP";
    case 0x004:
        return "CLRWDT";
    case 0x040:
        return "CLRW";
    default:
        break;
    }
    const int f = low & 0x1F;
    if (word < 0x020)
        return "TRIS 0x" + hh(low & 0x07);
    if (word < 0x040)
        return "MOVWF 0x" + hh(f);
    if (word < 0x080)
        return "CLRF 0x" + hh(f);
    if (word < 0x400) {
        const std::string_view destination = (low & 0x20) != 0 ? " ,F" : " ,W";
        return std::string(fileOps[static_cast<std::size_t>(word >> 6)]) + " 0x" + hh(f) +
               std::string(destination);
    }
    if (word < 0x800)
        return std::string(bitOps[static_cast<std::size_t>((word >> 8) & 0x03)]) + " 0x" + hh(f) +
               " ," + std::to_string(low >> 5);
    const std::string_view name = literalOps[static_cast<std::size_t>(high - 8)];
    if (high == 0x0A)
        return std::string(name) + " 0x0" + hh(low);
    if (high == 0x0B)
        return std::string(name) + " 0x1" + hh(low);
    return std::string(name) + " 0x" + hh(low);
}

std::string OSCCAL_Info_Text(std::string_view data) {
    const std::vector<std::string> characters = textCharacters(data);
    auto digit = [&](std::size_t i) {
        return i < characters.size() ? Hex_Char_To_Value(characters[i]) : 0;
    };
    const int low = 16 * digit(1) + digit(2);
    if (!characters.empty() && (characters[0] == "C" || characters[0] == "c")) {
        const int step = low / 2;
        return step < 64 ? "中心値 +" + std::to_string(step)
                         : "中心値 " + std::to_string(step - 128);
    }
    return Core12_Disasm(digit(0), low);
}

} // namespace corvex::PIC10F200
