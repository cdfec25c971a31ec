#include "device/model/DeviceSectionRead.h"

#include "device/model/DeviceFileIndex.h"
#include "device/model/DeviceFileTexts.h"
#include "device/model/IniItems.h"

namespace corvex {

namespace {

using Result = DeviceFileResult<FoundSection>;

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool lengthsAre(const SectionRow& row, std::size_t first,
                std::initializer_list<std::size_t> lengths) {
    std::size_t w = first;
    for (std::size_t length : lengths) {
        if (characterCount(row.words[w++]) != length)
            return false;
    }
    return true;
}

} // namespace

Result readSection(IniItemReader& reader, FoundSection found) {
    // The rows are gathered as they are split and stored once the "#END" is met, so that the
    // table of large stored rows is allocated once, at its size.
    std::vector<IniRow> kept;
    while (true) {
        if (reader.atEnd())
            return Result::fail(std::string(devicefile::EndOfFile), found.beginLine);
        const int line = reader.line();
        auto row = readRow(reader);
        if (!row)
            return Result::fail(devicefile::tooManyWords(), line);
        const std::string& key = row->word(0);
        if (key.empty() || key.front() == ';')
            continue;
        if (key == "#END")
            break;
        if (key == "#BEGIN")
            return Result::fail(std::string(devicefile::NoEnd), row->line);
        if (kept.size() == DeviceSectionTable::MaxRows)
            return Result::fail(devicefile::tooManyRows(DeviceSectionTable::MaxRows), row->line);
        kept.push_back(std::move(*row));
    }
    auto& rows = found.Device_Section.rows;
    rows.resize(kept.size());
    for (std::size_t r = 0; r < kept.size(); ++r) {
        SectionRow& stored = rows[r];
        stored.line = kept[r].line;
        for (std::size_t w = 0; w < SectionRow::Words && w < kept[r].words.size(); ++w)
            stored.words[w] = std::move(kept[r].words[w]);
        joinLongValues(stored);
    }
    return Result{std::move(found), {}};
}

void joinLongValues(SectionRow& row) {
    auto& w = row.words;
    if (startsWith(w[0], "CFG") && lengthsAre(row, 3, {10, 8, 10, 8})) {
        w[3] += w[4];
        w[4] = w[5] + w[6];
        w[5].clear();
        w[6].clear();
    }
    if (startsWith(w[0], "CONFIG") && lengthsAre(row, 1, {10, 8, 10, 8, 10, 8})) {
        w[1] += w[2];
        w[2] = w[3] + w[4];
        w[3] = w[5] + w[6];
        w[4] = w[7];
        w[5].clear();
        w[6].clear();
        w[7].clear();
    }
    if (startsWith(w[0], "CP_MASK_CF5") && lengthsAre(row, 1, {10, 8})) {
        w[1] += w[2];
        w[2].clear();
    }
}

const std::string& DeviceSectionTable::word(std::size_t r, std::size_t w) const {
    static const std::string empty;
    return r < rows.size() && w < SectionRow::Words ? rows[r].words[w] : empty;
}

Result findDeviceSection(std::string_view text, std::string_view deviceName) {
    return DeviceFileIndex(std::string(text)).find(deviceName);
}

} // namespace corvex
