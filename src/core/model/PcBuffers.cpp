#include "core/model/PcBuffers.h"

#include <algorithm>

namespace corvex {

std::size_t programWords(const BufferDevice& device) {
    return static_cast<std::size_t>(
        std::clamp<std::int64_t>(device.PGM_SIZE_WORD, 0, PcBuffers::PgmBytes / 2));
}

std::size_t eepromLocations(const BufferDevice& device) {
    return static_cast<std::size_t>(
        std::clamp<std::int64_t>(device.EEPROM_BYTE, 0, PcBuffers::EeBytes / 2));
}

} // namespace corvex
