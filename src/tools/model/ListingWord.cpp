#include "tools/model/ListingWord.h"

#include "core/model/HexDigits.h"

namespace corvex::tools {

ListingWord ListingWord::data(std::int32_t word) {
    return {.Code_Word = word,
            .Mnemonic_Str = "da    ",
            .Opr_Str = "0x" + hexDigits(word, 4),
            .Fw_Str = "  ",
            .Cmt_Str = "",
            .Flow_End_Flag = false};
}

std::string hexDigits(std::int64_t value, int count) {
    std::string digits(static_cast<std::size_t>(count), '0');
    for (int i = count - 1; i >= 0; --i, value >>= 4)
        digits[static_cast<std::size_t>(i)] = hexDigitChar(static_cast<unsigned>(value & 0x0F));
    return digits;
}

} // namespace corvex::tools
