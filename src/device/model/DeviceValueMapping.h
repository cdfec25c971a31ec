#pragma once
// From a section's stored rows to the device values: key rows, configuration rows, the
// calibration row and option rows. The values start clean for every device: a key the section
// does not give is not inherited from the device selected before.
//
// Values take the original's reading: a text of the number form that is no number reads -1,
// any text is a text. A section is refused, with the line at fault, only where a value would
// overrun a buffer or make an exchange send a wrong count or a wrong byte: a size that is no
// number or beyond the PC buffers (or, for a 12-bit or 14-bit device, a program size whose
// word count does not fit the two bytes its exchanges send), a missing size (PGM_SIZE_WORD,
// EEPROM_BYTE), a missing or unknown algorithm key (PGM_TYPE), a POWER_MODE other than "VPP", "VDD"
// or none, a PIC18 write buffer of no 8-byte unit (WRITE_BUFFER_SIZE_BYTE below 5, or missing for
// "18F" keys), an erase value whose digit pairs are no bytes, a decimal value that does not convert
// into its type, an option row that names no configuration word 1 to 7, or more options than a grid
// holds.

#include "device/model/DeviceDescription.h"
#include "device/model/DeviceFileIndex.h"
#include "device/model/DeviceSectionRead.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace corvex {

// The PC buffers' limits that a description must respect: program words and EEPROM bytes.
inline constexpr std::int32_t MaxProgramWords = 0x100000;
inline constexpr std::int32_t MaxEepromBytes = 1024;
// The PIC18 exchanges reach program memory in at most 16 blocks of 8 KiB (the board's 3-byte
// addresses and its block counts end there): 64 Ki words.
inline constexpr std::int32_t MaxPic18ProgramWords = 0x10000;
// The program words of a 12-bit or 14-bit device: the exchanges send their count in two bytes.
inline constexpr std::int32_t MaxTwoByteCount = 0xFFFF;

// Maps a found section. cfgReadFlag tells whether the configuration words came from a chip
// (CFG_Read_Flag), which the configuration rows respect; it is carried over unchanged.
DeviceFileResult<DeviceDescription> describeDevice(FoundSection section, bool cfgReadFlag);

// What a selection of the section would say: nothing when it reads, or its fault (the same
// reason and line). The rows are mapped as they are read, none stored: the device list checks
// every section with it.
std::optional<DeviceFileError> sectionFault(const DeviceFileIndex& file,
                                            const DeviceFileIndex::Section& section);

// The whole selection read: search, section read and mapping.
DeviceFileResult<DeviceDescription>
readDeviceDescription(const DeviceFileIndex& file, std::string_view deviceName, bool cfgReadFlag);
// The same of the whole file text.
DeviceFileResult<DeviceDescription>
readDeviceDescription(std::string_view text, std::string_view deviceName, bool cfgReadFlag);

} // namespace corvex
