#pragma once
// The selected device's values as the buffers, HEX files and views take them from the App.

#include "core/App.h"
#include "core/PcBuffers.h"

namespace corvex {

BufferDevice bufferDevice(App& app);
ConfigWordsView configWords(App& app);

} // namespace corvex
