#pragma once
// The device list of device6.ini: the version text and the names of all devices.

#include "device/model/DeviceDescription.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvex {

// At most this many devices are listed (the original's list has 1024 places shown).
inline constexpr std::size_t MaxDevices = 1024;

struct DeviceListRead {
    std::vector<std::string> names;     // accepted names in file order, also when the read failed
    std::optional<std::string> version; // words 1 to 4 of the last "VERSION" row, joined
    std::optional<DeviceFileError> error;
};

// Reads the whole file: "VERSION" rows, and the name line after every "#BEGIN" whose first
// word starts with "PIC" or "QX-".
DeviceListRead readDeviceList(std::string_view text);

} // namespace corvex
