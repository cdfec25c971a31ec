#pragma once
// The selected device as device6.ini describes it: sizes, algorithm key, power-up order, erase
// codes, device-ID expectations, code-protect masks, calibration prefix and the configuration
// words. Every operation reads these after a device has been selected.
//
// The names are the original program's. The erase values keep theirs with "_" for the "-" that
// C++ names cannot hold: ERASE3C0005-04_CHIP_1U is ERASE3C0005_04_CHIP_1U.

#include <array>
#include <cstdint>
#include <string>

namespace corvex {

// The two three-byte values of one ERASE3C0005-04_ key ("0x" and six hex digits each). The U
// byte is sent first; a block whose 2U byte is 0 is skipped by the block erase.
struct EraseCode {
    std::uint8_t _1U = 0, _1H = 0, _1L = 0;
    std::uint8_t _2U = 0, _2H = 0, _2L = 0;
};

// Configuration words 1 to 7 (index = word number; the tables have the original's 129 slots).
struct ConfigWords {
    static constexpr std::size_t Slots = 129;
    using Table = std::array<std::int32_t, Slots>;

    Table CFG_Value{};   // current value of word n
    Table CFG_Default{}; // the CONFIGn row's first value: the erased value of the word
    Table CFG_Mask{};    // second value Xor fourth value: the bits that take part
    Table CFG_Option{};  // third value: bits always set
    Table CFG_Xor{};     // fourth value
    // Mask and value of the option row the grid refresh matched last, per word.
    Table CFG_Row_Mask{};
    Table CFG_Row_Value{};
    // True while CFG_Value holds words read from a chip; device selection leaves it alone.
    bool CFG_Read_Flag = false;
    // Set by the grid refresh while a code-protect option ("CP") is active.
    bool CP_Set_Flag = false;
};

struct DeviceValues {
    std::string PGM_TYPE;   // algorithm key: "10F2", "FLASH4", "18F_00", ...
    std::string POWER_MODE; // "VPP" or "VDD"
    std::uint8_t VDD_VPP_DELAY = 0;
    float FIRM = 0; // lowest board firmware version that supports the device
    std::string COMMENT;
    std::string PACKAGE; // socket picture outline: "8", "18", "28", "28A", "40"
    std::string JP2;     // jumper mark: "1-2", "2-3", "NON"

    // Sizes are counts: the file holds the last address, these hold last address + 1.
    std::int32_t PGM_SIZE_WORD = 0;
    std::int16_t PGM_Size_B3 = 0, PGM_Size_B2 = 0, PGM_Size_B1 = 0, PGM_Size_B0 = 0;
    std::int32_t EEPROM_BYTE = 0; // 0: the device has no data EEPROM
    std::int16_t EE_Size_Hi = 0, EE_Size_Lo = 0;

    std::array<std::int16_t, 21> CONFIG_Present{}; // element n is 1 when CONFIGn is described
    std::int32_t CP = 0;                           // code-protect mask of the "CP" option rows
    std::int32_t CP_MASK_CF5 = 0;                  // PIC18 code-protect bits of word 5

    std::int32_t DEVID1 = 0; // revision-bit mask of the device ID
    std::int32_t Devid_Rev = 0;
    std::int32_t Devid_Value = 0; // expected device ID with the revision bits cleared

    // "retlw 0x.." or "movlw 0x..": the device's calibration instruction; "" when it has none.
    std::string CALIB;
    // The two digits of the CALIB row as the calibration box Text_Calib_Data shows them.
    std::string Calib_Data_Text;

    // PIC18 erase values.
    EraseCode ERASE3C0005_04_CHIP;
    EraseCode ERASE3C0005_04_CONFIG;
    EraseCode ERASE3C0005_04_EEPROM;
    // Block erase: element 0 from ERASE3C0005-04_BLOCKB, 1 to 8 from BLOCK1 to BLOCK8.
    std::array<EraseCode, 9> ERASE3C0005_04_BLOCK{};

    std::int16_t BLOCK_NUMBER = 0;
    std::int32_t BLOCK_SIZE_WORD = 0;
    std::uint8_t WRITE_BUFFER_SIZE_BYTE = 0; // PIC18 write-buffer size in bytes
    std::uint8_t ERASE_BUFFER_SIZE_BYTE = 0;
    std::uint8_t PROGRAMMING_TIME_MS = 0;
    std::uint8_t ERASE_TIME_MS = 0;
    std::string CODE_PGM_DIRECT_ACCESS_SKIP_FLAG;
    std::string CODE_PGM_CONFIGURE_FOR_MULTI_WRITE_SKIP_FLAG;

    ConfigWords config;
};

} // namespace corvex
