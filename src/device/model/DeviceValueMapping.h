#pragma once
// From a section's stored rows to the device values: key rows, configuration rows, the
// calibration row and option rows. The values start clean for every device: a key the section
// does not give is not inherited from the device selected before.
//
// A section is refused, with the line at fault, when a value is not a number, out of its
// type's or the PC buffers' range, when a key every device needs is missing (PGM_TYPE,
// POWER_MODE, PGM_SIZE_WORD, EEPROM_BYTE; WRITE_BUFFER_SIZE_BYTE for "18F" keys), or when an
// option row names no configuration word 1 to 7 or a word has more options than its grid.

#include "device/model/DeviceDescription.h"
#include "device/model/DeviceSectionRead.h"

#include <cstdint>
#include <string_view>

namespace corvex {

// The PC buffers' limits that a description must respect: program words and EEPROM bytes.
inline constexpr std::int32_t MaxProgramWords = 0x100000;
inline constexpr std::int32_t MaxEepromBytes = 1024;

// Maps a found section. cfgReadFlag tells whether the configuration words came from a chip
// (CFG_Read_Flag), which the configuration rows respect; it is carried over unchanged.
DeviceFileResult<DeviceDescription> describeDevice(FoundSection section, bool cfgReadFlag);

// The whole selection read: search, section read and mapping.
DeviceFileResult<DeviceDescription>
readDeviceDescription(std::string_view text, std::string_view deviceName, bool cfgReadFlag);

} // namespace corvex
