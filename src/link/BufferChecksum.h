#pragma once
// Arithmetic of Mod_MCU on the program buffer and on device values: the checksum shown to the
// user, the Intel HEX record checksum, the check bits of a 14-bit word image and the
// word-count bytes sent to the board. None of them talks to the board.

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

// The high byte of a 14-bit word image with its two check bits: bit 6 makes the count of 1
// bits over word bits 0, 2, ..., 14 even, bit 7 makes the count over bits 1, 3, ..., 15 odd.
// The incoming bits 6 and 7 of hi are ignored; the low byte is unchanged.
std::uint8_t Parity_Set(std::uint8_t hi, std::uint8_t lo);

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
