#pragma once
// One program word as the disassembly listing writes it, and what the decoding carries from
// word to word. The listing sets the defaults (a "da" line with the word as its operand), the
// decoder of the core replaces them for a word that is an instruction.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace corvex::tools {

struct ListingWord {
    std::int32_t Code_Word = 0;
    std::string Mnemonic_Str;   // lower case, padded with blanks to 6 or 7 characters
    std::string Opr_Str;        // operand
    std::string Fw_Str;         // destination or bit field; two blanks when there is none
    std::string Cmt_Str;        // register alternatives of other banks
    bool Flow_End_Flag = false; // execution does not fall through to the next word

    // The "da" defaults: the word stays data unless its decoder knows it.
    static ListingWord data(std::int32_t word);
};

struct DecodeState {
    std::string Device_Str; // the device name without "PIC": "16F84A"
    // Register bank in force: 0, 1, or Undetermined (after a label).
    static constexpr std::int16_t Undetermined = 9;
    std::int16_t Bank_No = 0;
    // File registers named by a listed instruction, 0 to 127 (128 kept for the table's size).
    std::array<bool, 129> Reg_Used{};
    // Whether an address has a label line (labels made and the address listed).
    std::function<bool(std::int32_t address)> hasLabel;
};

// The decoders of the two cores: they fill the fields of a word that is an instruction and
// leave the defaults otherwise.
void decodeCore14(ListingWord& word, DecodeState& state);
void decodeCore12(ListingWord& word, DecodeState& state);

// Upper-case hexadecimal digits of value: the last count digits, leading zeros kept.
std::string hexDigits(std::int64_t value, int count);

} // namespace corvex::tools
