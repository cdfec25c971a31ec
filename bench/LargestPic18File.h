#pragma once
// The largest PIC18 image (128 KiB of program memory, 1 KiB of EEPROM) as a HEX file, for the
// start-up benchmarks.

#include "core/model/BufferFill.h"
#include "core/model/HexWrite.h"
#include "support/TempDir.h"

#include <array>
#include <memory>
#include <string>

namespace corvex::bench {

inline std::string largestPic18File(const test::TempDir& folder) {
    auto buffers = std::make_unique<PcBuffers>();
    BufferDevice device;
    device.PGM_TYPE = "18F_00";
    device.PGM_SIZE_WORD = 65536;
    device.EEPROM_BYTE = 1024;
    for (std::size_t i = 0; i < 2 * 65536; ++i)
        buffers->PGM_Buffer[i] = static_cast<std::uint8_t>(i * 131 + 7);
    std::array<std::int32_t, 129> config{};
    return folder.write("big.hex", hexText18(*buffers, device, config));
}

} // namespace corvex::bench
