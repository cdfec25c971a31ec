#include "tools/model/DisasmListing.h"

#include "device/model/Core12Disasm.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace corvex::tools {

namespace {

constexpr std::string_view Rule =
    ";               ---------------------------------------------------------";
constexpr std::string_view Bar = ";================================================";

std::string header(const ListingInput& input) {
    std::string text;
    auto line = [&text](std::string_view piece) {
        text += piece;
        text += '\n';
    };
    line("\t\tLIST\tP=" + input.Device_Str + ",ST=OFF");
    line("");
    line("\t\tINCLUDE\t" + input.includeFile);
    line("\t\tERRORLEVEL  -302,-306");
    line("");
    line("\t\t__CONFIG    H'" + hexDigits(input.configWord, 4) + "'");
    // gpasm rejects an empty H'': with no ID word there is no ID line.
    if (!input.idText.empty())
        line("\t\t__IDLOCS    H'" + input.idText + "'");
    line("");
    line(Rule);
    line(";               mnemonic operand                  address opcode  comment");
    line(Rule);
    line("");
    return text;
}

// Tabs after the operand so that the address comments line up.
void alignComment(ListingWord& word) {
    const auto length = [&word] {
        return word.Opr_Str.size() + word.Fw_Str.size() + word.Cmt_Str.size();
    };
    if (length() < 7)
        word.Cmt_Str += '\t';
    if (length() < 15)
        word.Cmt_Str += '\t';
}

std::string upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string registerList(const ListingInput& input, const DecodeState& state) {
    std::string text = "\n" + std::string(Bar) +
                       "\n; 使用レジスタの確認\n; バンクのチェックは行われません\n" +
                       std::string(Bar) + "\n";
    const int last = input.Device_Str == "16F84A" || input.Device_Str == "16F84" ? 0x4F : 0x7F;
    for (int r = 0; r <= last; ++r) {
        text += state.Reg_Used[static_cast<std::size_t>(r)] ? ";\t\t0x" : ";not used\t0x";
        text += hexDigits(r, 2) + "\t\t\t\t;\n";
    }
    return text + "\n";
}

} // namespace

std::int32_t core14JumpTarget(std::int32_t word) {
    const std::int32_t kind = word & 0x3800;
    return kind == 0x2000 || kind == 0x2800 ? word & 0x7FF : -1;
}

std::int32_t core12JumpTarget(std::int32_t word) {
    using Form = core12::Core12Instruction::Form;
    if (word < 0 || word > 0xFFF)
        return -1;
    const auto in = core12::Core12_Decode(word);
    return in.form == Form::Call || in.form == Form::Goto ? in.k : -1;
}

Listing disassemblyListing(const ListingCore& core, const ListingInput& input,
                           const std::function<bool(std::int32_t)>& eachWord) {
    const std::int32_t words = std::clamp<std::int32_t>(
        input.PGM_SIZE_WORD, 0, static_cast<std::int32_t>(input.program.size() / 2));
    auto wordAt = [&input](std::int32_t address) {
        const auto i = static_cast<std::size_t>(address) * 2;
        return static_cast<std::int32_t>(input.program[i] << 8 | input.program[i + 1]);
    };

    // Labels at every target of a call or jump that is itself listed.
    std::vector<bool> Label_Flag(static_cast<std::size_t>(words));
    if (input.PGM_SIZE_WORD <= core.labelWordsMax)
        for (std::int32_t a = 0; a < words; ++a)
            if (const std::int32_t target = core.jumpTarget(wordAt(a));
                target >= 0 && target < words)
                Label_Flag[static_cast<std::size_t>(target)] = true;

    DecodeState state;
    state.Device_Str = input.Device_Str;
    state.hasLabel = [&Label_Flag, words](std::int32_t address) {
        return address >= 0 && address < words && Label_Flag[static_cast<std::size_t>(address)];
    };

    Listing listing{.text = header(input)};
    for (std::int32_t Adr_No = 0; Adr_No < words; ++Adr_No) {
        if (eachWord && !eachWord(Adr_No * 2)) {
            listing.complete = false;
            return listing;
        }
        ListingWord word = ListingWord::data(wordAt(Adr_No));
        const bool labelled = Label_Flag[static_cast<std::size_t>(Adr_No)];
        if (labelled)
            state.Bank_No = DecodeState::Undetermined;
        core.decode(word, state);
        const OverwriteMark mark = overwriteMark(word.Code_Word, input.codes);
        if (mark.changeable())
            ++listing.Changeable_Count;
        alignComment(word);

        std::string& text = listing.text;
        const std::string address = hexDigits(Adr_No, 6);
        if (labelled)
            text += "L_" + address.substr(2);
        text += "\t\t" + upper(word.Mnemonic_Str) + "\t " + word.Opr_Str + word.Fw_Str +
                word.Cmt_Str + "\t; " + address + "  (" + hexDigits(word.Code_Word, 4) + ")  " +
                mark.Changeable_Mark + mark.Matched_Codes + "\n";
        if (word.Flow_End_Flag)
            text += "\t\t\t\t\t;\n";
    }
    listing.text += "                END\n" + registerList(input, state);
    return listing;
}

std::string includeFileOf(const std::string& Device_Str, bool Family_16C5X_Flag) {
    return Family_16C5X_Flag ? "P16C5X.INC" : "P" + Device_Str + ".INC";
}

std::string progressText(std::int32_t byteIndex, std::int32_t PGM_SIZE_WORD) {
    if (PGM_SIZE_WORD <= 0)
        return "";
    const std::int64_t percent = (static_cast<std::int64_t>(byteIndex) + 1) * 101 /
                                 (2 * static_cast<std::int64_t>(PGM_SIZE_WORD));
    const std::string digits = std::to_string(percent);
    return digits.back() == '0' ? digits + "%" : "";
}

std::string countText(std::int32_t Changeable_Count) {
    return std::to_string(Changeable_Count) + "個所のコード置き換えが可能です。";
}

} // namespace corvex::tools
