#pragma once
// The HEX writers (Module1.HexFile_Write, Module1.HexFile_Write18): the whole memory areas of
// the device, erased or not, in a fixed order of sections, as Intel HEX text with CR LF.

#include "core/model/PcBuffers.h"

#include <string>

namespace corvex {

// The 12/14-bit file: program memory from 0x0000, EEPROM at 0x4200 and again at 0x8000,
// the ID record at 0x4000, the configuration word (0x1FFE for 12-bit families, else 0x400E),
// for the 14-bit core the words 0x2008-0x200F at 0x4010, and the end record. The enhanced
// midrange devices, and any 14-bit device with more than 0x2000 words, are written as the
// assemblers write them: program memory under the upper address 0, the configuration space at
// 0x10000 and EEPROM at 0x1E000.
std::string hexText1214(const PcBuffers& buffers, const BufferDevice& device);

// The PIC18 file: program memory in 64 KiB segments, EEPROM under 0x00F0, the
// configuration bytes under 0x0030 (CFG_Bytes 0 to 13 are first set from CFG_Value 1 to 7),
// the ID bytes under 0x0020, and the end record.
std::string hexText18(PcBuffers& buffers, const BufferDevice& device,
                      std::span<const std::int32_t, 129> cfgValue);

struct HexSaveOutcome {
    bool ok = false;
    // For a failure: the status line (Module1.msgCmt).
    std::string message;
    std::string extra;
};

// Writes text as the file path, replacing it whole: a failed write leaves any earlier file as
// it was and says so.
HexSaveOutcome saveHexText(const std::string& path, const std::string& text);

} // namespace corvex
