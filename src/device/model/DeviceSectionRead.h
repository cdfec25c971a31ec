#pragma once
// Finding one device's section in device6.ini and storing its rows (the first phase of a
// device selection). The rows are mapped to values by DeviceValueMapping.h.

#include "device/model/DeviceDescription.h"

#include <string_view>

namespace corvex {

// The found section's stored rows, and the "CMT" rows met before it.
struct FoundSection {
    DeviceSectionTable Device_Section;
    std::vector<CmtRow> CMT_Table;
    int beginLine = 0; // line of the section's "#BEGIN"
};

class IniItemReader;

// Stores the rows of the section whose name line reader has just read, up to its "#END".
// found carries the "CMT" rows met before and the line of the section's "#BEGIN".
DeviceFileResult<FoundSection> readSection(IniItemReader& reader, FoundSection found);

// Searches text (the whole file) for the first section named deviceName, exactly
// (DeviceFileIndex::find; a program that reads the file more than once keeps its index).
DeviceFileResult<FoundSection> findDeviceSection(std::string_view text,
                                                 std::string_view deviceName);

// The joins of long hex values written as two words ("0x" and 8 digits, then 8 digits) that a
// stored row gets, in their fixed order.
void joinLongValues(SectionRow& row);

} // namespace corvex
