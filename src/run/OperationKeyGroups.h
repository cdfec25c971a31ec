#pragma once
// What the operation commands' own paths do differently by algorithm key: how the blank check,
// the read and the verify report, whether the program run erases first, keeps the calibration
// word and reads the configuration correction data. One row per key.

#include "device/model/PgmTypeTraits.h"

#include <string_view>

namespace corvex::run {

enum class BlankReport {
    None,
    Oscillator12,  // "5X28", "5X18": the 12-bit areas and the PIC16C5x oscillator
    Calibration12, // "12C5": the 12-bit areas and the calibration word
    Calibration14, // "12C6": program memory, configuration and ID, the calibration word
    ThreeAreas,    // "12F6": program memory, EEPROM, configuration and ID
    WithoutEeprom, // the EPROM keys and "FLASH2": no EEPROM line
    WithEeprom,    // the other flash keys and "18F_00"
};

enum class ReadErased {
    None,
    Words12,       // program, configuration and ID ANDs; erased 0x0FFF
    WithEeprom,    // program, EEPROM and configuration ANDs; erased 0x3FFF
    WithoutEeprom, // program and configuration ANDs; erased 0x3FFF
};

enum class VerifyReport { None, Words12, Calibrated, Areas };

struct OperationKeyTraits {
    BlankReport blank = BlankReport::None;
    ReadErased read = ReadErased::None;
    VerifyReport verify = VerifyReport::None;
    bool erasedFirst = false;           // the program run erases the chip before writing
    bool keepsCalibration = false;      // the last program word is the calibration word
    bool correctsConfiguration = false; // CFG_Modify before the configuration write
};

const OperationKeyTraits& operationTraitsOf(std::string_view pgmType);

} // namespace corvex::run
