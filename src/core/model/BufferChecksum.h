#pragma once
// Arithmetic of Mod_MCU on the program buffer and on device values: the checksum shown to the
// user, the Intel HEX record checksum and the word-count bytes sent to the board (the check
// bits of a 14-bit word image are in Parity.h). None of them talks to the board.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace corvex::Mod_MCU {

// The 16-bit sum of the big-endian word pairs of the first PGM_SIZE_WORD words of the
// program buffer, as exactly four upper-case hex digits. Words beyond the buffer are not
// counted.
std::string CheckSUM_Calc(std::span<const std::uint8_t> PGM_Buffer, std::int32_t PGM_SIZE_WORD);

// The record line (":" and pairs of hex digits, either letter case) with its two-digit
// checksum appended: the two's complement of the byte sum. A character that is no hex digit
// counts 0.
std::string Hex_CheckSum(std::string_view record);

// The word count of a program-memory transfer and its two bytes as the board takes them.
struct WordCount {
    std::int32_t Word_Count = 0;
    std::int16_t Word_Count_Hi = 0;
    std::int16_t Word_Count_Lo = 0;
};

// The count for PGM_SIZE_WORD words. A size beyond 16 bits leaves both bytes 0 (the families
// that send it have smaller memories).
WordCount PGM_Size_Split(std::int32_t PGM_SIZE_WORD);

} // namespace corvex::Mod_MCU
