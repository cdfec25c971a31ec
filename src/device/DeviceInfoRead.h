#pragma once
// Selecting a device's description: reads Device_Name's section of device6.ini into clean
// device values, or refuses it and leaves no device selected.

#include "device/ConfigRows.h"
#include "device/DeviceFile.h"

#include <optional>
#include <string>
#include <vector>

namespace corvex {

class App;

// Reads deviceName's section from the file at iniPath. cfgReadFlag as in describeDevice.
DeviceFileResult<DeviceDescription>
readDeviceFromFile(const std::string& iniPath, const std::string& deviceName, bool cfgReadFlag);

// The message box of a failed selection read.
DeviceFileMessage selectionMessage(const DeviceFileError& error);

namespace Mod_HFGrid {

// Reads the section of app.device.Device_Name from appFolder/device6.ini. On success the
// device values, the configuration words (their bytes in CFG_Bytes and word 1 in CFG_Image),
// Device_Section, CMT_Table and the grids' option names describe that device, and the PIC18
// extents are the full sizes. On failure Ini_Error is -1, Ini_Error_Msg the reason, and no
// device is selected: Device_Name is empty and the values are clean; the message says why.
std::optional<DeviceFileMessage> Device_Info_Read(App& app, const std::string& appFolder);

// Rebuilds configuration word i (1 to 7) from the settings chosen in its grid and puts its
// bytes into CFG_Image. Returns the grid header text: "0x" and four upper-case hex digits.
std::string CFG_Word_Update(App& app, int i, const std::vector<GridChoice>& grid);

} // namespace Mod_HFGrid

} // namespace corvex
