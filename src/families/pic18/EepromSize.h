#pragma once
// The size of the selected device's data EEPROM as the PC buffer can hold it: every location
// the engine's and its older design's reads, blank checks, verifications and writes take.

#include "app/App.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace corvex::families::pic18 {

inline std::size_t wholeEeprom(const App& app) {
    return static_cast<std::size_t>(
        std::clamp<std::int32_t>(app.device.values.EEPROM_BYTE, 0, PcBuffers::EeBytes));
}

} // namespace corvex::families::pic18
