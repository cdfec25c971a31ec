#pragma once
// The selected device's values as the buffers, HEX files and views take them from the App.

#include "app/App.h"
#include "core/model/PcBuffers.h"

namespace corvex {

BufferDevice bufferDevice(App& app);
// The same for the values of a device named name in the device list, selected or not.
BufferDevice bufferDevice(const DeviceValues& values, const std::string& name);
ConfigWordsView configWords(App& app);

} // namespace corvex
