#include "device/model/DeviceFileIndex.h"

#include "device/model/DeviceFileTexts.h"

#include <algorithm>

namespace corvex {

namespace texts = devicefile;

DeviceFileIndex::DeviceFileIndex(std::string text) : text_(std::move(text)) {
    IniItemReader reader(text_);
    std::size_t commentRows = 0;
    auto stopAt = [&](Stop::Kind kind, std::string reason, int line) {
        stop_ = Stop{kind, DeviceFileError{std::move(reason), line}};
    };
    // Every row counts, those inside sections too: a "CMT" row within an earlier device's
    // section belongs to the comment table of the devices after it. Only the rows of the keys
    // looked for are split into words.
    while (!reader.atEnd()) {
        const IniItem item = reader.next();
        const auto key = rowKey(item.text);
        if (!key) {
            stopAt(Stop::Kind::TooManyWords, texts::tooManyWords(), item.line);
            return;
        }
        if (*key == "VERSION") {
            const auto row = splitRow(item);
            version_ = row->word(1) + row->word(2) + row->word(3) + row->word(4);
        } else if (*key == "CMT") {
            if (++commentRows <= MaxCmtRows) {
                const auto row = splitRow(item);
                comments_.push_back({row->word(1), row->word(2), row->word(3)});
            } else if (commentOverflowLine_ == 0) {
                commentOverflowLine_ = item.line;
            }
        } else if (*key == "#BEGIN") {
            if (reader.atEnd()) {
                stopAt(Stop::Kind::NameMissing, texts::nameMissing(), item.line);
                return;
            }
            const int nameLine = reader.line();
            auto name = readRow(reader);
            if (!name) {
                stopAt(Stop::Kind::TooManyWords, texts::tooManyWords(), nameLine);
                return;
            }
            sections_.push_back(
                {name->word(0), item.line, nameLine, reader.place(), commentRows, version_});
        }
    }
}

DeviceFileResult<FoundSection> DeviceFileIndex::read(const Section& section) const {
    FoundSection found;
    found.beginLine = section.beginLine;
    auto& rows = found.Device_Section.rows;
    if (auto fault = eachRow(section, [&](const SectionRow& row) { rows.push_back(row); }))
        return {std::nullopt, std::move(*fault)};
    found.CMT_Table.assign(comments_.begin(),
                           comments_.begin() + static_cast<long>(section.commentRows));
    return {std::move(found), {}};
}

std::optional<DeviceFileError>
DeviceFileIndex::eachRow(const Section& section,
                         const std::function<void(const SectionRow&)>& take) const {
    if (section.commentRows > MaxCmtRows)
        return DeviceFileError{texts::tooManyComments(MaxCmtRows), commentOverflowLine_};
    IniItemReader reader(text_, section.rows);
    return eachSectionRow(reader, section.beginLine, take);
}

DeviceFileResult<FoundSection> DeviceFileIndex::find(std::string_view deviceName) const {
    const auto section = std::find_if(sections_.begin(), sections_.end(),
                                      [&](const Section& s) { return s.name == deviceName; });
    if (section != sections_.end())
        return read(*section);
    // A search that found nothing read on past the comment table's end, or up to the stop.
    if (commentOverflowLine_ > 0)
        return DeviceFileResult<FoundSection>::fail(texts::tooManyComments(MaxCmtRows),
                                                    commentOverflowLine_);
    if (stop_)
        return {std::nullopt, stop_->error};
    return DeviceFileResult<FoundSection>::fail(texts::deviceNotFound(deviceName));
}

} // namespace corvex
