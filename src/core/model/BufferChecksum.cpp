#include "core/model/BufferChecksum.h"

#include "core/model/ByteSplit.h"
#include "core/model/HexDigits.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <utility>

namespace corvex::Mod_MCU {

namespace {

std::string upperHex(unsigned value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

// The sums of the words' high bytes (even offsets) and low bytes (odd offsets). Eight bytes
// are added at a time: the four high bytes and the four low bytes each into the 16-bit lanes
// of one 64-bit sum, whose lanes are added up after 256 rounds, before one could overflow.
struct ByteSums {
    std::uint64_t high = 0, low = 0;
};

ByteSums byteSums(const std::uint8_t* bytes, std::size_t words) {
    constexpr std::uint64_t Lanes = 0x00FF00FF00FF00FFull;
    constexpr std::size_t LaneBlock = 256;
    auto laneTotal = [](std::uint64_t lanes) {
        return (lanes & 0xFFFF) + (lanes >> 16 & 0xFFFF) + (lanes >> 32 & 0xFFFF) + (lanes >> 48);
    };
    ByteSums sums;
    std::size_t w = 0;
    while (words - w >= 4) {
        std::uint64_t even = 0, odd = 0;
        for (std::size_t n = 0; n < LaneBlock && words - w >= 4; ++n, w += 4) {
            std::uint64_t eight;
            std::memcpy(&eight, bytes + 2 * w, sizeof eight);
            even += eight & Lanes;
            odd += eight >> 8 & Lanes;
        }
        if constexpr (std::endian::native == std::endian::big)
            std::swap(even, odd);
        sums.high += laneTotal(even);
        sums.low += laneTotal(odd);
    }
    for (; w < words; ++w) {
        sums.high += bytes[2 * w];
        sums.low += bytes[2 * w + 1];
    }
    return sums;
}

} // namespace

std::string CheckSUM_Calc(std::span<const std::uint8_t> PGM_Buffer, std::int32_t PGM_SIZE_WORD) {
    const std::size_t words =
        std::min<std::size_t>(std::max<std::int32_t>(PGM_SIZE_WORD, 0), PGM_Buffer.size() / 2);
    // The sum is kept to 16 bits at the end only: its low 16 bits are those of the sum kept to
    // 16 bits at every word.
    const ByteSums sums = byteSums(PGM_Buffer.data(), words);
    return upperHex(static_cast<unsigned>((sums.high * 256 + sums.low) & 0xFFFF), 4);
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
