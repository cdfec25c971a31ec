#pragma once
// The operand procedures of the 14-bit listing: register names by device and bank, literals,
// program addresses, destination and bit fields, and the bank the 16F83/84 code selects.

#include "tools/model/ListingWord.h"

#include <string>

namespace corvex::tools {

// The register f (word AND 0x7F) as the device names it in the bank in force, with the
// names of the other bank in Cmt_Str when the bank is undetermined; marks it used.
void code1_modify(ListingWord& word, DecodeState& state);
// "H'" and the two hex digits of the low byte.
std::string code1_literal_modify(std::int32_t word);
// The target of a call or goto: "L_" and four hex digits when its label line exists, "0x" and
// the same digits otherwise.
std::string code1_PgmAdr_modify(std::int32_t target, const DecodeState& state);
// ",F" when bit 7 is set, else ",W".
std::string code2_fw_modify(std::int32_t word);
// "," and the bit number (bits 9 to 7); the STATUS bits by name.
std::string code2_bit_modify(std::int32_t word, const std::string& operand);
// bcf/bsf STATUS,RP0 select bank 0 or 1 on the 16F83/84 devices.
void Bank_check(const ListingWord& word, DecodeState& state);

} // namespace corvex::tools
