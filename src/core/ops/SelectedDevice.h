#pragma once
// The selected device's values as the buffers, HEX files and views take them from the App.

#include "app/App.h"
#include "core/model/PcBuffers.h"

namespace corvex {

BufferDevice bufferDevice(App& app);
ConfigWordsView configWords(App& app);

} // namespace corvex
