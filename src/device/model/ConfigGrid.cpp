#include "device/model/ConfigGrid.h"

#include "core/model/HexDigits.h"
#include "core/model/StrToVal.h"

#include <algorithm>

namespace corvex {

std::string gridWordHeader(std::int32_t word) {
    std::string header = "0x";
    appendHexByte(header, static_cast<std::uint8_t>((word >> 8) & 0xFF));
    appendHexByte(header, static_cast<std::uint8_t>(word & 0xFF));
    return header;
}

GridSettings shownSettings(const DeviceSectionTable& section,
                           const std::vector<std::string>& optionNames, std::int32_t word) {
    GridSettings grid;
    grid.shown.resize(optionNames.size());
    for (std::size_t row = 0; row < optionNames.size(); ++row) {
        if (optionNames[row].empty())
            continue;
        for (const SectionRow& sectionRow : section.counted()) {
            const auto& words = sectionRow.words;
            if (words[1] != optionNames[row])
                continue;
            const GridSettings::Row named{Vb_common::Str_To_Val(words[3]),
                                          Vb_common::Str_To_Val(words[4])};
            if ((named.mask & word) == named.value)
                grid.shown[row] = words[2];
            grid.lastNamed = named;
        }
    }
    return grid;
}

bool codeProtected(const DeviceSectionTable& section, const ConfigWords::Table& CFG_Value,
                   int words) {
    for (const SectionRow& sectionRow : section.counted()) {
        const auto& row = sectionRow.words;
        if (row[1] != "CP" || row[0].empty())
            continue;
        const int n = row[0].back() - '0';
        if (n < 1 || n > words)
            continue;
        const std::int32_t mask = Vb_common::Str_To_Val(row[3]);
        if ((CFG_Value[static_cast<std::size_t>(n)] & mask) != mask)
            return true;
    }
    return false;
}

std::vector<std::string> optionSettings(const DeviceSectionTable& section,
                                        const std::string& name) {
    std::vector<std::string> settings;
    for (const SectionRow& row : section.counted())
        if (row.words[1] == name)
            settings.push_back(row.words[2]);
    return settings;
}

std::optional<OptionComment> optionComment(const std::vector<CmtRow>& CMT_Table,
                                           const std::string& name) {
    std::optional<OptionComment> comment;
    for (std::size_t k = 0; k < MaxCmtRows; ++k) {
        const CmtRow row = k < CMT_Table.size() ? CMT_Table[k] : CmtRow{};
        if (row[0] == name)
            comment = OptionComment{row[1], row[2]};
    }
    return comment;
}

} // namespace corvex
