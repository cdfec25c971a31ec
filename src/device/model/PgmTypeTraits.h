#pragma once
// The algorithm keys (PGM_TYPE) of device6.ini and what each one means to the program: the
// processor core, the group of board-resident algorithms that serves it, the layout of its PC
// buffers and the device panel it gets. This is the one place that spells the keys; the rest
// of the program asks the named predicates below or compares Key values. Keys are compared
// whole and in the letter case stored.

#include <string_view>

namespace corvex::pgmtype {

enum class Key {
    Unlisted, // a key the table does not know
    k10F2,
    k5X18,
    k5X28,
    k5F18,
    k5F28,
    k12C5,
    k12C6,
    k12F6,
    EPROM,
    EPROM2,
    FLASH0,
    FLASH1,
    FLASH2,
    FLASH4,
    FLASH4_9,
    FLASH8,
    BRD877,
    BRD877A,
    BRD887,
    k18F_00,
    k18F_01,
    k18C_00,
    k18C_01,
};

enum class Core { None, Baseline12, Midrange14, Pic18 };

// The group of the algorithms the board's firmware carries out itself.
enum class BoardGroup {
    None,               // not served by the board-resident algorithms
    Baseline12,         // 12-bit words, ID words included
    Calibrated14,       // 14-bit words, the last one the calibration word; EEPROM exchange
    Midrange14,         // 14-bit words and the EEPROM exchange
    Midrange14NoEeprom, // 14-bit words, no EEPROM exchange
    Pic18,              // PIC18 blocks and the PIC18 EEPROM exchange
};

// How the PC buffers hold the device's memories, and what the buffer fills write.
enum class BufferLayout {
    None,    // the fills leave the buffers alone
    Words12, // two bytes a word, high first, erased 0x0FFF
    Words14, // two bytes a word, high first, erased 0x3FFF; EEPROM two bytes a location
    Bytes18, // one byte an address, erased 0xFF
};

// The device-information tab and editors the algorithm key gives the device panel.
enum class Panel {
    Other,        // the ID word box with the silicon labels; no tab of its own
    Flash16F5x,   // tab "PIC16", the calibration controls hidden
    Osccal10F,    // tab " 10F/12F50X": OSCCAL value and backup
    Calib12C,     // tab "12C/F,16F": calibration word, band-gap bits disabled
    Calib12F,     // the same with the band-gap label enabled
    Parity16C715, // tab "16C715": the parity display
    Pic18,        // tab "PIC18": device-ID words, an eight-digit ID
};

struct Traits {
    std::string_view text; // the key as device6.ini writes it
    Key key;
    Core core;
    BoardGroup group;
    BufferLayout layout;
    Panel panel;
    bool eepromBuffer;   // the fills give the EEPROM buffer its erased values
    bool parityBits;     // the words carry the two check bits of Mod_MCU::Parity_Set
    bool extendedWindow; // the extended-programming window has single-area work to offer
};

// The row of pgmType. A key of no row that begins with "18" is PIC18 all the same, as every
// PIC18 test of the program reads the key by its beginning; any other key of no row has no
// core, no group, no buffer layout and the plain panel.
const Traits& traitsOf(std::string_view pgmType);
Key keyOf(std::string_view pgmType);
// The key as device6.ini writes it ("" for Unlisted).
std::string_view textOf(Key key);

// 12-bit buffers and HEX records: "5F18", "10F2", "5F28", "5X18", "5X28", "12C5".
bool is12Bit(std::string_view pgmType);
// 14-bit buffers and HEX records, with and without EEPROM.
bool is14Bit(std::string_view pgmType);
// 14-bit less the families without data EEPROM ("EPROM", "EPROM2", "FLASH2").
bool is14BitWithEeprom(std::string_view pgmType);
// PIC18 as the buffers tell it: the key begins with "18".
bool isPic18(std::string_view pgmType);
// PIC18 flash as the HEX files, the dumps, the configuration zero fill and the write-buffer
// check tell it: the key begins with "18F". The "18C" keys are PIC18 but not this.
bool isPic18F(std::string_view pgmType);
// The one family whose words carry the two check bits of Mod_MCU::Parity_Set.
bool hasParityBits(std::string_view pgmType);
// Cmd_Extend_Program is enabled after an operation.
bool allowsExtendedWindow(std::string_view pgmType);

} // namespace corvex::pgmtype
