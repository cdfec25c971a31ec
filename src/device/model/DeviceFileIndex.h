#pragma once
// device6.ini cut once: one pass over the whole text finds every section by its name line and
// keeps where its rows start, the "CMT" rows and the "VERSION" row met on the way and where the
// pass had to stop. The device list and every device selection then read a section's rows from
// its place, without reading the file again from its first line.

#include "device/model/DeviceSectionRead.h"
#include "device/model/IniItems.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvex {

class DeviceFileIndex {
public:
    // A section as the pass met it.
    struct Section {
        std::string name;                   // word 0 of the line after its "#BEGIN"
        int beginLine = 0;                  // line of its "#BEGIN"
        int nameLine = 0;                   // line of its name
        IniItemReader::Place rows;          // where its rows start
        std::size_t commentRows = 0;        // "CMT" rows before it, also those beyond the table
        std::optional<std::string> version; // the last "VERSION" row before it
    };

    // Why the pass stopped before the end of the text: a row of too many words, or a "#BEGIN"
    // that ends the file without a name line.
    struct Stop {
        enum class Kind { TooManyWords, NameMissing };
        Kind kind = Kind::TooManyWords;
        DeviceFileError error;
    };

    // text is the whole file as UTF-8.
    explicit DeviceFileIndex(std::string text);

    // Every section in file order, up to where the pass stopped.
    const std::vector<Section>& sections() const { return sections_; }
    // Words 1 to 4 of the last "VERSION" row, joined.
    const std::optional<std::string>& version() const { return version_; }
    const std::optional<Stop>& stop() const { return stop_; }

    // The section's rows up to its "#END" and the "CMT" rows before it, as a selection reads
    // them.
    DeviceFileResult<FoundSection> read(const Section& section) const;
    // Gives each of the section's rows to take in turn, as eachSectionRow does, with the faults
    // read() finds: a check of the section needs neither the stored rows nor a copy of the
    // comment table, as no fault depends on them.
    std::optional<DeviceFileError>
    eachRow(const Section& section, const std::function<void(const SectionRow&)>& take) const;
    // The first section named deviceName, exactly, as read() reads it; or why there is none.
    DeviceFileResult<FoundSection> find(std::string_view deviceName) const;

private:
    std::string text_;
    std::vector<Section> sections_;
    std::vector<CmtRow> comments_; // the first MaxCmtRows "CMT" rows
    int commentOverflowLine_ = 0;  // the first "CMT" row beyond them
    std::optional<std::string> version_;
    std::optional<Stop> stop_;
};

} // namespace corvex
