#pragma once
// Finding one device's section in device6.ini and storing its rows (the first phase of a
// device selection). The rows are mapped to values by DeviceValueMapping.h.

#include "device/model/DeviceDescription.h"

#include <functional>
#include <optional>
#include <string_view>

namespace corvex {

// The found section's stored rows, and the "CMT" rows met before it.
struct FoundSection {
    DeviceSectionTable Device_Section;
    std::vector<CmtRow> CMT_Table;
    int beginLine = 0; // line of the section's "#BEGIN"
};

class IniItemReader;

// Reads the rows of the section whose name line reader has just read (its "#BEGIN" on
// beginLine), up to its "#END", and gives each row to take in file order with its long values
// joined; the row given is used again for the next one. Comment rows and empty rows give none.
// The fault of the section's form, if any: a row of too many words, a "#BEGIN" or the end of the
// text before its "#END", more rows than a table holds.
std::optional<DeviceFileError> eachSectionRow(IniItemReader& reader, int beginLine,
                                              const std::function<void(const SectionRow&)>& take);

// Searches text (the whole file) for the first section named deviceName, exactly
// (DeviceFileIndex::find; a program that reads the file more than once keeps its index).
DeviceFileResult<FoundSection> findDeviceSection(std::string_view text,
                                                 std::string_view deviceName);

// The joins of long hex values written as two words ("0x" and 8 digits, then 8 digits) that a
// stored row gets, in their fixed order.
void joinLongValues(SectionRow& row);

} // namespace corvex
