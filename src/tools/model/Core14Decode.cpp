#include "tools/model/Core14Decode.h"

#include <array>
#include <string_view>

namespace corvex::tools {

namespace {

bool isEeprom16F8x(std::string_view device) {
    return device == "16F84" || device == "16F83" || device == "16F84A";
}

bool is16F87x(std::string_view device) {
    return device == "16F873" || device == "16F874" || device == "16F876" || device == "16F877";
}

// A special register's name and the comment that names its other-bank register; an empty
// name keeps the number.
struct RegisterName {
    std::string_view name;
    std::string_view comment;
};

constexpr RegisterName reg(std::string_view name, std::string_view comment = "") {
    return {name, comment};
}
constexpr RegisterName none = reg("");

// Registers 0x00 to 0x0B by the device's view of them.
struct RegisterColumns {
    RegisterName bank0, bank1, undetermined, others;
};

constexpr std::array<RegisterColumns, 12> specialRegisters{{
    {reg("INDF"), reg("INDF"), reg("INDF"), reg("INDF")},
    {reg("TMR0"), reg("OPTION_REG"), reg("TMR0", "\t\t;OPTION"), reg("TMR0", "\t\t;OPTION")},
    {reg("PCL"), reg("PCL"), reg("PCL"), reg("PCL")},
    {reg("STATUS"), reg("STATUS"), reg("STATUS"), reg("STATUS")},
    {reg("FSR"), reg("FSR"), reg("FSR"), reg("FSR")},
    {reg("PORTA"), reg("TRISA "), reg("PORTA", "\t;TRISA "), reg("PORTA", "\t;TRISA ")},
    {reg("PORTB"), reg("TRISB "), reg("PORTB", "\t;TRISB "), reg("PORTB", "\t;TRISB ")},
    {none, none, none, reg("PORTC", "\t;TRISC ")},
    {reg("EEDATA"), reg("EECON1"), reg("EEDATA", "\t;EECON1"), none},
    {none, reg("EECON2"), reg("", "\t;EECON2"), none},
    {reg("PCLATH"), reg("PCLATH"), reg("PCLATH"), reg("PCLATH")},
    {reg("INTCON"), reg("INTCON"), reg("INTCON"), reg("INTCON")},
}};

// The 16F87x name the other devices do not share: PORTD and PORTE.
constexpr std::array<RegisterName, 2> ports87x{reg("PORTD", "\t;TRISD "),
                                               reg("PORTE", "\t;TRISE ")};

RegisterName registerName(int f, const DecodeState& state) {
    if (f >= static_cast<int>(specialRegisters.size()))
        return none;
    const RegisterColumns& columns = specialRegisters[static_cast<std::size_t>(f)];
    if (isEeprom16F8x(state.Device_Str)) {
        if (state.Bank_No == 0)
            return columns.bank0;
        return state.Bank_No == 1 ? columns.bank1 : columns.undetermined;
    }
    if (is16F87x(state.Device_Str) && (f == 8 || f == 9))
        return ports87x[static_cast<std::size_t>(f - 8)];
    return columns.others;
}

constexpr std::array<std::string_view, 8> statusBits{",C",  ",DC",  ",Z",   ",PD",
                                                     ",TO", ",RP0", ",RP1", ",IRP"};

enum class Operand { None, Register, Literal, Address, Tris };
enum class Field { None, Destination, Bit };

struct Row {
    std::string_view mnemonic;
    std::int32_t mask;
    std::int32_t value;
    Operand operand;
    Field field = Field::None;
    bool flowEnd = false;
    bool bankCheck = false;
};

// The instruction set; a word matches at most one row. The literal rows compare the upper
// six bits, so the encodings with don't-care bits set stay data. CLRW is the form assemblers
// write, 0x0103: listed as CLRW, any other form would assemble to another word.
constexpr std::array<Row, 37> instructions{{
    {"addlw ", 0x3F00, 0x3E00, Operand::Literal},
    {"andlw ", 0x3F00, 0x3900, Operand::Literal},
    {"addwf ", 0x3F00, 0x0700, Operand::Register, Field::Destination},
    {"andwf ", 0x3F00, 0x0500, Operand::Register, Field::Destination},
    {"bcf   ", 0x3C00, 0x1000, Operand::Register, Field::Bit, false, true},
    {"bsf   ", 0x3C00, 0x1400, Operand::Register, Field::Bit, false, true},
    {"btfsc ", 0x3C00, 0x1800, Operand::Register, Field::Bit},
    {"btfss ", 0x3C00, 0x1C00, Operand::Register, Field::Bit},
    {"call  ", 0x3800, 0x2000, Operand::Address},
    {"clrf  ", 0x3F80, 0x0180, Operand::Register},
    {"clrw   ", 0x3FFF, 0x0103, Operand::None},
    {"clrwdt ", 0x3FFF, 0x0064, Operand::None},
    {"comf  ", 0x3F00, 0x0900, Operand::Register, Field::Destination},
    {"decf  ", 0x3F00, 0x0300, Operand::Register, Field::Destination},
    {"decfsz", 0x3F00, 0x0B00, Operand::Register, Field::Destination},
    {"goto  ", 0x3800, 0x2800, Operand::Address, Field::None, true},
    {"incf  ", 0x3F00, 0x0A00, Operand::Register, Field::Destination},
    {"incfsz", 0x3F00, 0x0F00, Operand::Register, Field::Destination},
    {"iorlw ", 0x3F00, 0x3800, Operand::Literal},
    {"iorwf ", 0x3F00, 0x0400, Operand::Register, Field::Destination},
    {"movlw ", 0x3F00, 0x3000, Operand::Literal},
    {"movf  ", 0x3F00, 0x0800, Operand::Register, Field::Destination},
    {"movwf ", 0x3F80, 0x0080, Operand::Register},
    {"nop    ", 0x3FFF, 0x0000, Operand::None},
    {"option ", 0x3FFF, 0x0062, Operand::None},
    {"retfie ", 0x3FFF, 0x0009, Operand::None, Field::None, true},
    {"retlw ", 0x3F00, 0x3400, Operand::Literal, Field::None, true},
    {"return ", 0x3FFF, 0x0008, Operand::None, Field::None, true},
    {"rlf   ", 0x3F00, 0x0D00, Operand::Register, Field::Destination},
    {"rrf   ", 0x3F00, 0x0C00, Operand::Register, Field::Destination},
    {"sleep  ", 0x3FFF, 0x0063, Operand::None},
    {"sublw ", 0x3F00, 0x3C00, Operand::Literal},
    {"subwf ", 0x3F00, 0x0200, Operand::Register, Field::Destination},
    {"swapf ", 0x3F00, 0x0E00, Operand::Register, Field::Destination},
    {"tris  ", 0x3FF8, 0x0060, Operand::Tris},
    {"xorlw ", 0x3F00, 0x3A00, Operand::Literal},
    {"xorwf ", 0x3F00, 0x0600, Operand::Register, Field::Destination},
}};

const Row* rowOf(std::int32_t w) {
    for (const Row& row : instructions) {
        if ((w & row.mask) != row.value)
            continue;
        // TRIS names PORTA to PORTC only (5 to 7); the other forms stay data.
        if (row.operand == Operand::Tris && (w & 7) < 5)
            return nullptr;
        return &row;
    }
    return nullptr;
}

} // namespace

void code1_modify(ListingWord& word, DecodeState& state) {
    const int f = word.Code_Word & 0x7F;
    state.Reg_Used[static_cast<std::size_t>(f)] = true;
    word.Opr_Str = "0x" + hexDigits(f, 2);
    const RegisterName name = registerName(f, state);
    if (!name.name.empty())
        word.Opr_Str = std::string(name.name);
    if (!name.comment.empty())
        word.Cmt_Str = std::string(name.comment);
}

std::string code1_literal_modify(std::int32_t word) {
    return "H'" + hexDigits(word & 0xFF, 2) + "'";
}

std::string code1_PgmAdr_modify(std::int32_t target, const DecodeState& state) {
    return (state.hasLabel && state.hasLabel(target) ? "L_" : "0x") + hexDigits(target, 4);
}

std::string code2_fw_modify(std::int32_t word) {
    return (word & 0x80) != 0 ? ",F" : ",W";
}

std::string code2_bit_modify(std::int32_t word, const std::string& operand) {
    const int bit = (word & 0x380) / 128;
    if (operand == "STATUS")
        return std::string(statusBits[static_cast<std::size_t>(bit)]);
    return "," + std::to_string(bit);
}

void Bank_check(const ListingWord& word, DecodeState& state) {
    if (!isEeprom16F8x(state.Device_Str) || word.Opr_Str != "STATUS" || word.Fw_Str != ",RP0")
        return;
    if (word.Mnemonic_Str == "bcf   ")
        state.Bank_No = 0;
    else if (word.Mnemonic_Str == "bsf   ")
        state.Bank_No = 1;
}

void decodeCore14(ListingWord& word, DecodeState& state) {
    const std::int32_t w = word.Code_Word;
    const Row* row = rowOf(w);
    if (row == nullptr)
        return;
    word.Mnemonic_Str = std::string(row->mnemonic);
    switch (row->operand) {
    case Operand::None:
        word.Opr_Str = "";
        break;
    case Operand::Register:
        code1_modify(word, state);
        break;
    case Operand::Literal:
        word.Opr_Str = code1_literal_modify(w);
        break;
    case Operand::Address:
        word.Opr_Str = code1_PgmAdr_modify(w & 0x7FF, state);
        break;
    case Operand::Tris:
        word.Opr_Str = std::to_string(w & 7);
        break;
    }
    if (row->field == Field::Destination)
        word.Fw_Str = code2_fw_modify(w);
    else if (row->field == Field::Bit)
        word.Fw_Str = code2_bit_modify(w, word.Opr_Str);
    word.Flow_End_Flag = row->flowEnd;
    if (row->bankCheck)
        Bank_check(word, state);
}

} // namespace corvex::tools
