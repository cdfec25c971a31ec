#pragma once
// The device list of device6.ini: the version text and the names of the devices that can be
// selected, and the devices left out with why.

#include "device/model/DeviceDescription.h"
#include "device/model/DeviceFileIndex.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvex {

// The device list holds at most this many names; a file that names more is refused. Only the
// first ListedDevices of them are offered, in the main window's list, the list file and the
// chooser: the last name is kept but never listed.
inline constexpr std::size_t MaxDevices = 1025;
inline constexpr std::size_t ListedDevices = 1024;

// The device names the user is offered: the first ListedDevices of names.
std::span<const std::string> listedDevices(const std::vector<std::string>& names);

// A section that names a device but could not be selected: its name ("#BEGIN" when the file
// ends before the name line) and the fault with its line.
struct SkippedDevice {
    std::string name;
    DeviceFileError error;
};

struct DeviceListRead {
    std::vector<std::string> names;     // accepted names in file order, also when the read failed
    std::optional<std::string> version; // words 1 to 4 of the last "VERSION" row, joined
    std::vector<SkippedDevice> skipped; // in file order
    std::optional<DeviceFileError> error;
};

// The list of the whole file: "VERSION" rows, and the name line after every "#BEGIN" whose first
// word starts with "PIC" or "QX-". Such a name is listed only when its section reads as a
// device selection reads it (the first section of a name is the one a selection takes); a
// section cut short, an unknown algorithm key and the like leave it out, in skipped, and the
// reading goes on with the next section.
DeviceListRead listDevices(const DeviceFileIndex& file);

// listDevices of the whole file text.
DeviceListRead readDeviceList(std::string_view text);

} // namespace corvex
