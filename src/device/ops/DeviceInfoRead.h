#pragma once
// Selecting a device's description: reads Device_Name's section of device6.ini into clean
// device values and shows them on the main window, or refuses it and leaves no device
// selected.

#include "device/model/ConfigRows.h"
#include "device/model/DeviceFileCache.h"

#include <string>

namespace corvex {

class App;

// Reads deviceName's section from the file at iniPath, through cache (the file is cut again
// only when its bytes changed). cfgReadFlag as in describeDevice.
DeviceFileResult<DeviceDescription> readDeviceFromFile(DeviceFileCache& cache,
                                                       const std::string& iniPath,
                                                       const std::string& deviceName,
                                                       bool cfgReadFlag);

// Reads deviceName's section from device6.ini of the program folder, as a selection of it
// would, without selecting it.
DeviceFileResult<DeviceDescription> readProgramFolderDevice(App& app,
                                                            const std::string& deviceName);

// The text of the message box of a failed selection read.
std::string selectionMessage(const DeviceFileError& error);

namespace Mod_HFGrid {

// Reads the section of app.device.Device_Name from device6.ini in the program folder.
//
// On success Ini_Error is 0 and the device values, the configuration words (their bytes in
// CFG_Bytes, word 1 in CFG_Image), Device_Section, CMT_Table and the grids' option names
// describe that device; the PIC18 extents are the full sizes; the size captions, the EEPROM
// view and Text_Calib_Data follow it. The grids stay hidden for the grid refresh to show
// (unless a "#END" in other letter case ended the mapping).
//
// On failure it shows why, Ini_Error is -1 and Ini_Error_Msg the reason, the grids are shown
// again, and no device is selected: Device_Name is empty and the values are clean.
void Device_Info_Read(App& app);

} // namespace Mod_HFGrid

} // namespace corvex
