#pragma once
// The PIC18 code-protect state: configuration word 5 holds the code-protect bits, a bit that
// is 0 under its mask protecting. The state is two marks, "P" or "-" for program memory and
// "D" or "-" for the data EEPROM: "--", "P-", "-D" or "PD".

#include <cstdint>
#include <string>
#include <string_view>

namespace corvex::families::pic18 {

// The state of word: "P" when a bit of programMask is 0 in it, "D" when a bit of dataMask is.
// A mask of 0 never marks.
std::string codeProtectState(std::int32_t word, std::int32_t programMask, std::int32_t dataMask);

// After a read, a verification or a blank check of the chip: the program bits are
// CP_MASK_CF5's low 15 bits, the data bit its bit 15 (which never marks program memory).
std::string readRuleState(std::int32_t word5, std::int32_t CP_MASK_CF5);

// The status text of a protected state; empty for "--".
std::string_view protectionText(std::string_view state);
// The status text that ends a read of a written chip in a protected state (red, with the
// hint that the configuration may hold unfit data); empty for "--".
std::string_view protectedReadText(std::string_view state);

} // namespace corvex::families::pic18
