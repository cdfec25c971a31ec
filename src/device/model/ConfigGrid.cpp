#include "device/model/ConfigGrid.h"

#include "core/model/HexDigits.h"
#include "core/model/StrToVal.h"

#include <algorithm>

namespace corvex {

namespace {

// The rows of the section the grid reads: 0 to 255.
std::size_t scannedRows(const DeviceSectionTable& section) {
    return std::min(section.rows.size(), DeviceSectionTable::MaxRows);
}

} // namespace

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
        for (std::size_t r = 0; r < scannedRows(section); ++r) {
            const auto& words = section.rows[r].words;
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
    for (std::size_t r = 0; r < scannedRows(section); ++r) {
        const auto& row = section.rows[r].words;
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
    for (std::size_t r = 0; r < scannedRows(section); ++r)
        if (section.rows[r].words[1] == name)
            settings.push_back(section.rows[r].words[2]);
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
