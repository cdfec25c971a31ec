// The 12-bit words of the listing, decoded by the baseline instruction decoder and written in
// the forms of the 14-bit listing. Only what every 12-bit device's include file names is named:
// the registers INDF, TMR0, PCL, STATUS and FSR and the STATUS bits C, DC and Z; the rest keep
// their numbers, since port, OSCCAL and page bits differ from device to device.
#include "device/model/Core12Disasm.h"
#include "tools/model/Core14Decode.h"
#include "tools/model/ListingWord.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace corvex::tools {

namespace {

using core12::Core12Instruction;
using Form = Core12Instruction::Form;

constexpr std::array<std::string_view, 5> registerNames{"INDF", "TMR0", "PCL", "STATUS", "FSR"};
constexpr std::array<std::string_view, 3> statusBits{",C", ",DC", ",Z"};

// Lower case, padded as in the 14-bit table: 6 characters with an operand, 7 without.
std::string mnemonicText(std::string_view mnemonic, bool operand) {
    std::string text;
    for (char c : mnemonic)
        text.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    text.resize(std::max<std::size_t>(text.size(), operand ? 6 : 7), ' ');
    return text;
}

std::string registerText(int f, DecodeState& state) {
    state.Reg_Used[static_cast<std::size_t>(f)] = true;
    if (f < static_cast<int>(registerNames.size()))
        return std::string(registerNames[static_cast<std::size_t>(f)]);
    return "0x" + hexDigits(f, 2);
}

} // namespace

void decodeCore12(ListingWord& word, DecodeState& state) {
    const Core12Instruction in = core12::Core12_Decode(word.Code_Word);
    // TRIS names the ports 5 to 7 only, as in the 14-bit listing; words without an
    // instruction of their own stay data.
    if (word.Code_Word > 0xFFF || !in.instruction || (in.form == Form::Tris && in.f < 5))
        return;
    word.Mnemonic_Str = mnemonicText(in.mnemonic, in.form != Form::None);
    switch (in.form) {
    case Form::None:
        word.Opr_Str = "";
        break;
    case Form::Tris:
        word.Opr_Str = std::to_string(in.f);
        break;
    case Form::File:
        word.Opr_Str = registerText(in.f, state);
        break;
    case Form::FileDest:
        word.Opr_Str = registerText(in.f, state);
        word.Fw_Str = in.d != 0 ? ",F" : ",W";
        break;
    case Form::Bit:
        word.Opr_Str = registerText(in.f, state);
        word.Fw_Str = word.Opr_Str == "STATUS" && in.bit < static_cast<int>(statusBits.size())
                          ? std::string(statusBits[static_cast<std::size_t>(in.bit)])
                          : "," + std::to_string(in.bit);
        break;
    case Form::Literal:
        word.Opr_Str = code1_literal_modify(in.k);
        word.Flow_End_Flag = in.mnemonic == "RETLW";
        break;
    case Form::Call:
        word.Opr_Str = code1_PgmAdr_modify(in.k, state);
        break;
    case Form::Goto:
        word.Opr_Str = code1_PgmAdr_modify(in.k, state);
        word.Flow_End_Flag = true;
        break;
    }
}

} // namespace corvex::tools
