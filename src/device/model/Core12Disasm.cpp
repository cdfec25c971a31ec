#include "device/model/Core12Disasm.h"

#include "core/model/TextCharacters.h"

#include <array>

namespace corvex::core12 {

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

Core12Instruction Core12_Decode(int word) {
    using Form = Core12Instruction::Form;
    word &= 0xFFF;
    const int low = word & 0xFF;
    const int f = low & 0x1F;
    switch (word) {
    case 0x000:
        return {.mnemonic = "NOP"};
    case 0x002:
        return {.mnemonic = "OPTION"};
    case 0x003:
        return {.mnemonic = "SLEEP"};
    case 0x004:
        return {.mnemonic = "CLRWDT"};
    case 0x040:
        return {.mnemonic = "CLRW"};
    default:
        break;
    }
    if (word < 0x020)
        return {
            .mnemonic = "TRIS", .form = Form::Tris, .f = low & 0x07, .instruction = word < 0x008};
    if (word < 0x040)
        return {.mnemonic = "MOVWF", .form = Form::File, .f = f};
    if (word < 0x080)
        return {.mnemonic = "CLRF", .form = Form::File, .f = f, .instruction = word >= 0x060};
    if (word < 0x400)
        return {.mnemonic = fileOps[static_cast<std::size_t>(word >> 6)],
                .form = Form::FileDest,
                .f = f,
                .d = (low >> 5) & 1};
    if (word < 0x800)
        return {.mnemonic = bitOps[static_cast<std::size_t>((word >> 8) & 0x03)],
                .form = Form::Bit,
                .f = f,
                .bit = low >> 5};
    const int high = word >> 8;
    const std::string_view name = literalOps[static_cast<std::size_t>(high - 8)];
    if (high == 0x09)
        return {.mnemonic = name, .form = Form::Call, .k = low};
    if (high == 0x0A || high == 0x0B)
        return {.mnemonic = name, .form = Form::Goto, .k = word & 0x1FF};
    return {.mnemonic = name, .form = Form::Literal, .k = low};
}

std::string Core12_Disasm(int high, int low) {
    using Form = Core12Instruction::Form;
    const Core12Instruction in = Core12_Decode((high & 0x0F) << 8 | (low & 0xFF));
    const std::string name(in.mnemonic);
    switch (in.form) {
    case Form::None:
        return name;
    case Form::Tris:
    case Form::File:
        return name + " 0x" + hh(in.f);
    case Form::FileDest:
        return name + " 0x" + hh(in.f) + (in.d != 0 ? " ,F" : " ,W");
    case Form::Bit:
        return name + " 0x" + hh(in.f) + " ," + std::to_string(in.bit);
    case Form::Literal:
    case Form::Call:
        return name + " 0x" + hh(in.k);
    case Form::Goto:
        return name + " 0x" + hexDigitChar(static_cast<unsigned>(in.k >> 8)) + hh(in.k & 0xFF);
    }
    return name;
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

} // namespace corvex::core12
