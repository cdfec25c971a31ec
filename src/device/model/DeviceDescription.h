#pragma once
// One device's section of device6.ini as the reader hands it over: the stored rows, the
// comment table collected on the way, the option names of each configuration grid and the
// device values mapped from the rows.

#include "device/model/DeviceValues.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace corvex {

// A stored section row: words 0 to 15 of the row (further words are dropped), with long hex
// values written as two words already joined.
struct SectionRow {
    static constexpr std::size_t Words = 16;
    std::array<std::string, Words> words;
    int line = 0; // where the row stands in device6.ini, for messages
};

// The original's Device_Section: the stored rows of the selected device's section in file
// order. Comment rows and empty rows take no row.
struct DeviceSectionTable {
    // The table holds StoredRows rows; the reader refuses a section with more. The consumers
    // read rows 0 to 255 (counted()): the last row is stored but never read.
    static constexpr std::size_t StoredRows = 257;
    static constexpr std::size_t MaxRows = 256;
    std::vector<SectionRow> rows;

    // The rows the consumers read.
    std::span<const SectionRow> counted() const;

    // Word w of row r; the empty text beyond the stored rows and words, as the original's
    // emptied table reads.
    const std::string& word(std::size_t r, std::size_t w) const;
};

// Row k holds words 1, 2 and 3 of the (k+1)-th "CMT" row met before the section: the option
// name and its two comment texts.
using CmtRow = std::array<std::string, 3>;
inline constexpr std::size_t MaxCmtRows = 129;

// Configuration word n's grid (n = 1 to 7) has a header row and 13 option rows.
inline constexpr std::size_t MaxGridOptions = 13;
inline constexpr int ConfigWordCount = 7;

struct DeviceDescription {
    DeviceValues values;
    DeviceSectionTable Device_Section;
    std::vector<CmtRow> CMT_Table;
    // Element n lists the option names of grid HFGrid(n), rows 1 onwards (column 0).
    std::array<std::vector<std::string>, ConfigWordCount + 1> Grid_Options;
    // A row "#END" in other letter case ended the mapping: the grids are shown at once.
    bool endedByOtherCaseEnd = false;
    // The section has a PACKAGE, a JP2 row: the socket picture follows it (without one the
    // picture keeps what the previous device showed).
    bool packageRow = false;
    bool jumperRow = false;
};

// Why device6.ini or a device's section could not be read.
struct DeviceFileError {
    std::string reason; // one sentence, shown after the message's first line
    int line = 0;       // line of device6.ini it concerns; 0 when none
};

// What a read hands back: the description, or why there is none.
template <typename T> struct DeviceFileResult {
    std::optional<T> value;
    DeviceFileError error;

    static DeviceFileResult fail(std::string reason, int line = 0) {
        return {std::nullopt, DeviceFileError{std::move(reason), line}};
    }
    explicit operator bool() const { return value.has_value(); }
};

} // namespace corvex
