#pragma once
// The enhanced midrange devices (PIC12F1xxx, PIC16F1xxx and their LF parts) share the
// algorithm keys of the older 14-bit devices, but their configuration space lies at word
// 0x8000 and the assemblers write their HEX files with upper addresses: configuration at byte
// 0x1000E, EEPROM at 0x1E000. The device table marks them (the trait enhancedMidrange).

#include <string_view>

namespace corvex {

bool isEnhancedMidrange(std::string_view deviceName);

} // namespace corvex
