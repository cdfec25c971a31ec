#pragma once
// The work folder: "TAVLIN4_TEMP" in the user's documents folder, ending in "/". Start-up
// makes it; the views, logs and tools keep their files there.

#include "core/App.h"

#include <string>

namespace corvex {

std::string Work_Folder(const App& app);

} // namespace corvex
