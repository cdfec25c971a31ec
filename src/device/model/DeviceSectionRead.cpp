#include "device/model/DeviceSectionRead.h"

#include "device/model/DeviceFileIndex.h"
#include "device/model/DeviceFileTexts.h"
#include "device/model/IniItems.h"
#include "platform/Utf8.h"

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
        // A word has no fewer bytes than characters: a shorter one needs no count.
        const std::string& word = row.words[w++];
        if (word.size() < length || platform::utf8CharacterCount(word) != length)
            return false;
    }
    return true;
}

} // namespace

std::optional<DeviceFileError> eachSectionRow(IniItemReader& reader, int beginLine,
                                              const std::function<void(const SectionRow&)>& take) {
    auto fault = [](std::string reason, int line) {
        return DeviceFileError{std::move(reason), line};
    };
    // One row split into words again and again: the words keep their room from row to row.
    SectionRow row;
    std::size_t rows = 0;
    while (true) {
        if (reader.atEnd())
            return fault(std::string(devicefile::EndOfFile), beginLine);
        const IniItem item = reader.next();
        if (!splitRowInto(item, row.words))
            return fault(devicefile::tooManyWords(), item.line);
        const std::string& key = row.words[0];
        if (key.empty() || key.front() == ';')
            continue;
        if (key == "#END")
            return std::nullopt;
        if (key == "#BEGIN")
            return fault(std::string(devicefile::NoEnd), item.line);
        if (rows++ == DeviceSectionTable::StoredRows)
            return fault(devicefile::tooManyRows(DeviceSectionTable::StoredRows), item.line);
        row.line = item.line;
        joinLongValues(row);
        take(row);
    }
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

std::span<const SectionRow> DeviceSectionTable::counted() const {
    return std::span(rows).first(std::min(rows.size(), MaxRows));
}

const std::string& DeviceSectionTable::word(std::size_t r, std::size_t w) const {
    static const std::string empty;
    return r < rows.size() && w < SectionRow::Words ? rows[r].words[w] : empty;
}

Result findDeviceSection(std::string_view text, std::string_view deviceName) {
    return DeviceFileIndex(std::string(text)).find(deviceName);
}

} // namespace corvex
