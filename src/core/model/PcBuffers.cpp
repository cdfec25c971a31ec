#include "core/model/PcBuffers.h"

#include <algorithm>

namespace corvex {

void storePic18Program(std::vector<std::uint8_t>& PGM_Buffer, std::size_t first,
                       std::span<const std::uint8_t> chipBytes) {
    for (std::size_t k = 0; k < chipBytes.size(); ++k)
        if (const std::size_t index = pic18ImageIndex(first + k); index < PGM_Buffer.size())
            PGM_Buffer[index] = chipBytes[k];
}

std::size_t programWords(const BufferDevice& device) {
    return static_cast<std::size_t>(
        std::clamp<std::int64_t>(device.PGM_SIZE_WORD, 0, PcBuffers::PgmBytes / 2));
}

std::size_t eepromLocations(const BufferDevice& device) {
    return static_cast<std::size_t>(
        std::clamp<std::int64_t>(device.EEPROM_BYTE, 0, PcBuffers::EeBytes / 2));
}

} // namespace corvex
