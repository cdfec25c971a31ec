#pragma once
// The start-up load of the device list: device6.ini of the program folder into the App and the
// device combo, and the list file Support_PIC_List.txt in the work folder.

#include "device/model/DeviceListRead.h"

#include <string>

namespace corvex {

class App;

namespace Mod_HFGrid {

// Reads device6.ini of the program folder into Device_List and Ini_Version, lists the first
// ListedDevices names in Combo_device and writes them, one a line, to
// workFolder/Support_PIC_List.txt. On failure, or when no device can be listed, it shows why
// and sets Ini_Error to 1. Devices left out of the list for a fault of their section are told
// in a notice. A file without a "VERSION" row has an empty Ini_Version, without a word.
void Device_List_Load(App& app, const std::string& workFolder);

} // namespace Mod_HFGrid

} // namespace corvex
