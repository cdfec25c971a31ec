#include "core/model/BufferChecksum.h"

#include "core/model/ByteSplit.h"
#include "core/model/HexDigits.h"

#include <algorithm>
#include <cstdio>

namespace corvex::Mod_MCU {

namespace {

std::string upperHex(unsigned value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

} // namespace

std::string CheckSUM_Calc(std::span<const std::uint8_t> PGM_Buffer, std::int32_t PGM_SIZE_WORD) {
    const std::size_t words =
        std::min<std::size_t>(std::max<std::int32_t>(PGM_SIZE_WORD, 0), PGM_Buffer.size() / 2);
    // The sum is kept to 16 bits at the end only: the wider sum wraps at a multiple of 65536,
    // so its low 16 bits are those of the sum kept to 16 bits at every word.
    unsigned high = 0, low = 0;
    for (std::size_t w = 0; w < words; ++w) {
        high += PGM_Buffer[2 * w];
        low += PGM_Buffer[2 * w + 1];
    }
    return upperHex((high * 256u + low) & 0xFFFF, 4);
}

std::string Hex_CheckSum(std::string_view record) {
    unsigned sum = 0;
    // Pairs start after the ":"; a last lone digit is the high digit of a byte.
    for (std::size_t i = 1; i < record.size(); i += 2) {
        const std::string_view high = record.substr(i, 1);
        const std::string_view low = i + 1 < record.size() ? record.substr(i + 1, 1) : "";
        sum += Module1::Hex4_Value("0", "0", high, low);
    }
    return std::string(record) + upperHex((~sum + 1) & 0xFF, 2);
}

WordCount PGM_Size_Split(std::int32_t PGM_SIZE_WORD) {
    WordCount count;
    count.Word_Count = PGM_SIZE_WORD;
    if (const auto bytes = Vb_common::Int_To_Byte(static_cast<double>(PGM_SIZE_WORD))) {
        count.Word_Count_Hi = (*bytes)[0];
        count.Word_Count_Lo = (*bytes)[1];
    }
    return count;
}

} // namespace corvex::Mod_MCU
