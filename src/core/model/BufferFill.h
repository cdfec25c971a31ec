#pragma once
// Filling the PC buffers with the erased value of the device family or with zero. The six
// fill commands of Module1 are this one procedure over the family table.

#include "core/model/PcBuffers.h"

namespace corvex {

enum class BufferArea { Program, Eeprom, Config };
enum class FillValue { Erased, Zero };

// Fills one area for the family of device.PGM_TYPE. A key of no family fills nothing. For
// PIC18 the configuration area is the configuration words (their defaults, or zero for keys
// beginning "18F"); CFG_Image, CFG_Bytes and ID_Buffer are left alone.
void fillBuffer(PcBuffers& buffers, const BufferDevice& device, const ConfigWordsView& cfg,
                BufferArea area, FillValue value);

} // namespace corvex
