#pragma once
// The device families as the buffers, HEX files and views tell them from the algorithm key
// PGM_TYPE of the selected device. Keys are compared whole and in the letter case stored.

#include <string_view>

namespace corvex::family {

// 12-bit core: "5F18", "10F2", "5F28", "5X18", "5X28", "12C5".
bool is12Bit(std::string_view pgmType);
// 14-bit core, with and without EEPROM.
bool is14Bit(std::string_view pgmType);
// 14-bit core less the families without data EEPROM ("EPROM", "EPROM2", "FLASH2").
bool is14BitWithEeprom(std::string_view pgmType);
// PIC18 as the buffers tell it: the key begins with "18".
bool isPic18(std::string_view pgmType);
// PIC18 as the HEX files and the configuration zero fill tell it: the key begins with "18F".
bool isPic18F(std::string_view pgmType);
// The one family whose words carry the two check bits of Mod_MCU::Parity_Set.
bool hasParityBits(std::string_view pgmType);

} // namespace corvex::family
