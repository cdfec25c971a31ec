#pragma once
// PC buffers with a selected device and its configuration words, for the tests of the HEX
// files and the views. Header only: the fixture folder is known to each test program.

#include "core/model/BufferFill.h"
#include "core/model/HexRecords.h"
#include "core/model/PcBuffers.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace corvex::test {

struct BufferBench {
    PcBuffers buffers;
    BufferDevice device;
    std::array<std::int32_t, 129> value{}, defaults{}, mask{}, option{};

    BufferBench(std::string pgmType, std::string name, int words, int eeprom) {
        select(std::move(pgmType), std::move(name), words, eeprom);
    }

    // Selects a device whose configuration words pass every bit.
    void select(std::string pgmType, std::string name, int words, int eeprom) {
        device.PGM_TYPE = std::move(pgmType);
        device.Device_Name = name;
        device.ListName = std::move(name);
        device.PGM_SIZE_WORD = words;
        device.EEPROM_BYTE = eeprom;
        mask.fill(0xFFFF);
        option.fill(0);
    }

    ConfigWordsView cfg() { return {value, defaults, mask, option}; }

    // What the open command does before a reader runs: every area erased.
    void erase() {
        for (auto area : {BufferArea::Program, BufferArea::Eeprom, BufferArea::Config})
            fillBuffer(buffers, device, cfg(), area, FillValue::Erased);
    }

    // Fills every buffer with one value, to see what a step leaves alone.
    void poison(std::uint8_t v = 0x5A) {
        std::fill(buffers.PGM_Buffer.begin(), buffers.PGM_Buffer.end(), v);
        buffers.EE_Buffer.fill(v);
        buffers.CFG_Image.fill(v);
        buffers.ID_Buffer.fill(v);
        buffers.CFG_Bytes.fill(v);
        value.fill(v);
    }

    // The program word w as the buffer holds it (high byte first).
    int word(std::size_t w) const {
        return buffers.PGM_Buffer[2 * w] << 8 | buffers.PGM_Buffer[2 * w + 1];
    }
    // The configuration-space word 0x2000 + n.
    int cfgWord(std::size_t n) const {
        return buffers.CFG_Image[2 * n] << 8 | buffers.CFG_Image[2 * n + 1];
    }
};

// One record line with its checksum and CR LF.
inline std::string hexRecord(std::uint16_t address, std::vector<std::uint8_t> data,
                             std::uint8_t type = hex::Data) {
    std::string line;
    hex::appendRecord(line, type, address, data);
    return line;
}

inline std::string hexFixture(std::string_view name) {
    return std::string(CORVEX_FIXTURES) + "/hex/" + std::string(name);
}

} // namespace corvex::test
