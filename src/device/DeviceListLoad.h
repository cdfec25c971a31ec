#pragma once
// The start-up read of device6.ini: the version text and the names of all devices, and the
// list file Support_PIC_List.txt in the work folder.

#include "device/DeviceDescription.h"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvex {

class App;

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

namespace Mod_HFGrid {

// Reads device6.ini of the program folder into Device_List, Ini_Version and the list of
// Combo_device, and writes the names, one a line, to workFolder/Support_PIC_List.txt. On
// failure it shows why and sets Ini_Error to 1; a file without a "VERSION" row loads with a
// notice.
void Device_List_Load(App& app, const std::string& workFolder);

} // namespace Mod_HFGrid

} // namespace corvex
