#include "device/model/ConfigRows.h"

#include "core/model/StrToVal.h"
#include "device/model/PgmTypeTraits.h"

#include <algorithm>

namespace corvex {

namespace Mod_HFGrid {

void CFG_Row_Set(ConfigWords& config, int n, const ConfigRowValues& row) {
    config.CFG_Default[n] = row.value;
    config.CFG_Value[n] = row.value;
    config.CFG_Option[n] = row.option;
    config.CFG_Xor[n] = row.xorMask;
    config.CFG_Mask[n] = row.xorMask ^ row.mask;
    if (!config.CFG_Read_Flag)
        config.CFG_Value[n] = (config.CFG_Mask[n] & config.CFG_Value[n]) | config.CFG_Option[n];
}

std::int32_t CFG_Word_Rebuild(const ConfigWords& config, int i, const DeviceSectionTable& section,
                              const std::vector<GridChoice>& grid) {
    std::int32_t word = config.CFG_Value[i];
    if (!config.CFG_Read_Flag)
        word = (config.CFG_Mask[i] & config.CFG_Xor[i]) | config.CFG_Option[i];
    std::size_t scanStart = 0;
    const auto rows = section.counted();
    for (const GridChoice& choice : grid) {
        if (choice.setting.empty())
            continue;
        for (std::size_t r = scanStart; r < rows.size(); ++r) {
            const auto& words = rows[r].words;
            if (words[1] == choice.option && words[2] == choice.setting) {
                word &= Vb_common::Str_To_Val(words[4]) |
                        (Vb_common::Str_To_Val(words[3]) ^ config.CFG_Xor[i]);
                scanStart = r;
                break;
            }
        }
    }
    return word;
}

} // namespace Mod_HFGrid

ImageBytes configImageBytes(std::int32_t word, int n, const std::string& PGM_TYPE) {
    ImageBytes bytes{static_cast<std::uint8_t>((word >> 8) & 0xFF),
                     static_cast<std::uint8_t>(word & 0xFF)};
    if (n == 1 && pgmtype::hasParityBits(PGM_TYPE))
        bytes.high |= 0xC0;
    return bytes;
}

} // namespace corvex
