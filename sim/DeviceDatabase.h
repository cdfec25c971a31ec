#pragma once
// The device database as the board reads it: the sections of device6.ini, the program's own
// device file, each holding the facts of one device. The board keeps only what a chip is made
// of (sizes, device ID, calibration, configuration cells, protection options, write buffer,
// erase values, times); every other row is passed over.
//
//   #BEGIN
//   PIC16F628A
//   PGM_TYPE FLASH0
//   PGM_SIZE_WORD 0x07FF          sizes are last addresses
//   EEPROM_BYTE 0x7F              0: no data EEPROM
//   DEVID1 0x10 0x60 0x1F         ID high byte, low byte, revision bits
//   CALIB(retlw) 80               a calibration instruction at the last program word
//   CONFIG1 0x3FFF 0x0000 0x0000 0x3FFF    erased value ... implemented bits
//   CFG1 CP ON 0x2000 0x0000      option rows: word, option, setting, mask, value
//   #END

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvex::sim {

// A "CONFIGn" row: configuration word n's erased value and the bits the chip implements.
struct ConfigRow {
    unsigned word = 0;
    std::uint16_t erased = 0;
    std::uint16_t bits = 0;
};

// A "CFGn" row: one setting of an option of configuration word n.
struct OptionRow {
    unsigned word = 0;
    std::string option;
    std::string setting;
    std::uint16_t mask = 0;
    std::uint16_t value = 0;
};

// An "ERASE3C0005-04_<target>" row: the two PIC18 table-write values of one erase, as the file
// writes them (0x053F3F: 3F3Fh to 3C0005h; 0x000000: no write).
struct EraseRow {
    std::string target; // CHIP, EEPROM, CONFIG, BLOCKB, BLOCK1, BLOCK2, ...
    std::uint32_t first = 0;
    std::uint32_t second = 0;
};

struct DeviceEntry {
    std::string name;
    int line = 0;                  // where the section's name stands
    std::string algorithm;         // PGM_TYPE
    std::uint32_t programLast = 0; // PGM_SIZE_WORD: last program word address
    std::uint32_t eepromLast = 0;  // EEPROM_BYTE: last EEPROM address, 0 for none
    // DEVID1: the device ID word without revision bits, and the revision bits.
    std::optional<std::uint16_t> deviceId;
    std::uint16_t revisionMask = 0;
    // CALIB(movlw) / CALIB(retlw): the instruction the last program word holds from the factory.
    std::string calibration;
    std::vector<ConfigRow> configs;
    std::vector<OptionRow> options;
    std::optional<unsigned> writeBufferBytes; // WRITE_BUFFER_SIZE_BYTE
    std::vector<EraseRow> erases;
    std::optional<unsigned> blockNumber;       // BLOCK_NUMBER
    std::optional<unsigned> blockSizeWords;    // BLOCK_SIZE_WORD
    std::optional<unsigned> programmingTimeMs; // PROGRAMMING_TIME_MS
    std::optional<unsigned> eraseTimeMs;       // ERASE_TIME_MS

    std::uint32_t programWords() const { return programLast + 1; }
    std::uint32_t eepromBytes() const { return eepromLast == 0 ? 0 : eepromLast + 1; }
};

struct DeviceDatabase {
    std::vector<DeviceEntry> devices;
    // Empty when the text was read; otherwise why not ("line 12: ..."), and devices is empty.
    std::string error;
};

// Reads the sections of text. With onlyName, only the sections of that name are kept (the
// others are checked for their shape only), which is quicker when the board needs one chip.
DeviceDatabase readDeviceDatabase(std::string_view text, std::string_view onlyName = {});

// The device database the emulator was built with: data/device6.ini of its source tree.
std::string_view builtInDeviceDatabase();

} // namespace corvex::sim
