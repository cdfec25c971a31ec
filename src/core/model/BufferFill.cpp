#include "core/model/BufferFill.h"

#include "core/model/Parity.h"
#include "device/model/PgmTypeTraits.h"

#include <algorithm>

namespace corvex {

namespace {

using pgmtype::BufferLayout;

// The erased word (high, low) of a layout; PIC18 bytes are all 0xFF.
struct Erased {
    std::uint8_t hi;
    std::uint8_t lo;
};

Erased erasedWord(BufferLayout layout) {
    switch (layout) {
    case BufferLayout::Words12:
        return {0x0F, 0xFF};
    case BufferLayout::Words14:
        return {0x3F, 0xFF};
    default:
        return {0xFF, 0xFF};
    }
}

// Sets words [0, count) of a high-byte-first image to (hi, lo), adding the check bits for
// the parity family.
template <typename Bytes>
void fillWords(Bytes& bytes, std::size_t count, Erased word, bool parity) {
    const std::uint8_t hi = parity ? Mod_MCU::Parity_Set(word.hi, word.lo) : word.hi;
    for (std::size_t i = 0; i < 2 * count; i += 2) {
        bytes[i] = hi;
        bytes[i + 1] = word.lo;
    }
}

void fillProgram(PcBuffers& b, const BufferDevice& d, BufferLayout layout, FillValue value) {
    const std::size_t words = programWords(d);
    if (layout == BufferLayout::Bytes18) {
        b.LastAddressOfUserCodeForPIC18_Word = d.PGM_SIZE_WORD;
        std::fill_n(b.PGM_Buffer.begin(), 2 * words, value == FillValue::Zero ? 0x00 : 0xFF);
        return;
    }
    const Erased word = value == FillValue::Zero ? Erased{0, 0} : erasedWord(layout);
    fillWords(b.PGM_Buffer, words, word, pgmtype::hasParityBits(d.PGM_TYPE));
}

void fillEeprom(PcBuffers& b, const BufferDevice& d, BufferLayout layout, FillValue value) {
    const std::size_t locations = eepromLocations(d);
    if (layout == BufferLayout::Bytes18) {
        // Twice the EEPROM size, although a PIC18 location takes one byte: the PIC18
        // helpers that read back the two-byte image find it filled as well.
        b.LastAddressOfUserDataForPIC18_Byte = d.EEPROM_BYTE;
        std::fill_n(b.EE_Buffer.begin(), 2 * locations, value == FillValue::Zero ? 0x00 : 0xFF);
        return;
    }
    if (!pgmtype::is14BitWithEeprom(d.PGM_TYPE))
        return;
    fillWords(b.EE_Buffer, locations, value == FillValue::Zero ? Erased{0, 0} : Erased{0x3F, 0xFF},
              false);
}

void fillConfig(PcBuffers& b, const BufferDevice& d, const ConfigWordsView& cfg,
                BufferLayout layout, FillValue value) {
    if (layout == BufferLayout::Bytes18) {
        if (value == FillValue::Erased) {
            std::copy(cfg.CFG_Default.begin() + 1, cfg.CFG_Default.end() - 1,
                      cfg.CFG_Value.begin() + 1);
        } else if (pgmtype::isPic18F(d.PGM_TYPE)) {
            std::fill(cfg.CFG_Value.begin() + 1, cfg.CFG_Value.end() - 1, 0);
        }
        return;
    }
    // The erased fill reaches word 0x2010 for the 14-bit core, the zero fill 0x200F.
    const std::size_t words =
        layout == BufferLayout::Words12 ? 8 : (value == FillValue::Erased ? 17 : 16);
    const Erased word = value == FillValue::Zero ? Erased{0, 0} : erasedWord(layout);
    fillWords(b.CFG_Image, words, word, false);
    if (pgmtype::hasParityBits(d.PGM_TYPE)) {
        for (std::size_t i = 0; i < 8; i += 2)
            b.CFG_Image[i] = Mod_MCU::Parity_Set(b.CFG_Image[i], b.CFG_Image[i + 1]);
        b.CFG_Image[14] |= 0xC0;
    }
}

} // namespace

void fillBuffer(PcBuffers& buffers, const BufferDevice& device, const ConfigWordsView& cfg,
                BufferArea area, FillValue value) {
    const BufferLayout layout = pgmtype::traitsOf(device.PGM_TYPE).layout;
    if (layout == BufferLayout::None)
        return;
    switch (area) {
    case BufferArea::Program:
        fillProgram(buffers, device, layout, value);
        break;
    case BufferArea::Eeprom:
        fillEeprom(buffers, device, layout, value);
        break;
    case BufferArea::Config:
        fillConfig(buffers, device, cfg, layout, value);
        break;
    }
}

} // namespace corvex
