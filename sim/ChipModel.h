#pragma once
// What sits in the socket: the description of one PIC part, read by the one chip
// implementation through the profile of its core. Models are made from the device database
// (sim/ChipCatalog.h); tests may change any field of one.

#include "sim/Bytes.h"
#include "sim/Core.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvex::sim {

enum class Technology {
    Flash, // erasable: programming clears bits, an erase sets them again
    Otp,   // one-time programmable (EPROM): programming clears bits, nothing sets them again
};

// One configuration cell (a word on the 12- and 14-bit cores, a byte on the PIC18): its value
// after an erase and the bits the chip implements (the others read as 0 on the PIC18; the 12-
// and 14-bit words implement their whole width).
struct ConfigCell {
    std::uint16_t erased = 0;
    std::uint16_t bits = 0;
};

// Where the code protection of a 12- or 14-bit part lives: configuration cells whose mask bits
// are all 1 on an unprotected chip (a mask of 0: the part has no such protection).
struct Protection {
    std::uint32_t address = 0;
    std::uint16_t programMask = 0;
    std::uint32_t eepromAddress = 0;
    std::uint16_t eepromMask = 0;
};

// The PIC18 program memory in protection blocks: the boot block from address 0, then blocks
// of blockBytes (block 0 starts where the boot block ends). Each block has a code-protect, a
// write-protect and a table-read-protect bit in configuration bytes 5 to 7 (CPn, WRTn, EBTRn;
// CPB, WRTB, EBTRB for the boot block).
struct Pic18Blocks {
    std::uint32_t bootBytes = 0;
    std::uint32_t blockBytes = 0;
    unsigned blocks = 0;
};

// What an erase clears.
enum class EraseArea {
    Chip, // program memory, EEPROM, ID and configuration, protection with them
    // 12-bit flash: the bulk erase with the address in the ID words, which takes the backup
    // OSCCAL word with the rest of the chip
    ChipAndBackupCalibration,
    Program, // program memory
    // program memory, ID and configuration, protection with them; EEPROM stays (but for a
    // protected one, which goes with its protection), and the first
    // EraseTarget::calibrationWords calibration words go too
    ProgramAndConfiguration,
    Eeprom,        // data EEPROM
    Configuration, // configuration cells
    BootBlock,     // PIC18: the boot block
    Block,         // PIC18: one block
};

struct EraseTarget {
    EraseArea area = EraseArea::Chip;
    unsigned block = 0; // for EraseArea::Block
    // For EraseArea::ProgramAndConfiguration: the calibration words erased with it (0: kept).
    unsigned calibrationWords = 0;
};

// An erase code of the board's 14-bit erase command ("b" "d" or "b" "D" and one code byte) and
// what it erases on a chip of the family that gives the code this meaning.
struct EraseCode {
    std::uint8_t code = 0;
    EraseTarget target;
};

// A PIC18 erase as the programmer starts it: the words written to 3C0005h and 3C0004h, in the
// device database's form (0x053F3F: 3F3Fh to 3C0005h; 0 for no write), and what it erases.
struct EraseKey {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    EraseTarget target;
};

// How long the chip works: one programming cycle (a word, or a row of write latches), one data
// EEPROM byte, one erase; and how long the board's own PIC18 blank check of program memory
// takes a word (it reads the whole memory before it answers).
struct ChipTimes {
    Micros program{0};
    Micros eeprom{0};
    Micros erase{0};
    Micros scanWord{0};
};

struct ChipModel {
    std::string name;
    std::string algorithm; // the device database's PGM_TYPE
    Core core = Core::Midrange14;
    Technology technology = Technology::Flash;
    // Parity memory (the PIC16C715): program and configuration-space cells are 16 bits wide,
    // two check bits above the 14 data bits, and read all ones when erased. The programmer
    // writes the check bits with each word and reads them back with it.
    bool checkBits = false;
    // Program memory in words; a PIC18 holds two bytes per word.
    std::uint32_t programWords = 0;
    std::uint32_t eepromBytes = 0;
    // The device ID word as the chip reports it, revision bits included; none on the 12-bit
    // core and on the older EPROM parts. A PIC18 reports it as DEVID1 (low byte) and DEVID2.
    std::optional<std::uint16_t> deviceId;
    std::uint16_t revisionMask = 0;
    // The factory value of the last program word (the oscillator calibration instruction).
    std::optional<std::uint16_t> oscCal;
    // 12-bit: the factory copy of it right after the ID words (the backup OSCCAL word).
    std::optional<std::uint16_t> backupOscCal;
    // 14-bit: factory calibration words of the configuration space, right after the
    // configuration words. No programming or erase changes them, unless calibrationErasable:
    // then the erases that name them set them to 0x3FFF and programming clears their bits
    // like any other cell's.
    std::vector<std::uint16_t> calibration;
    bool calibrationErasable = false;
    // Configuration cells from the first one on: 12-bit one word at 0x0FFF, 14-bit words from
    // configBase + 7, PIC18 bytes from 0x300000.
    std::vector<ConfigCell> config;
    // Configuration cells as the chip leaves the factory, from the first one on (the bandgap
    // calibration bits of some 14-bit parts); the rest hold their erased value. A chip erase
    // gives every cell its erased value: the programmer has to keep what matters.
    std::vector<std::uint16_t> configFactory;
    // Base of the configuration space of the 14-bit core: 0x2000, or 0x8000 on the enhanced
    // midrange parts.
    std::uint32_t configBase = 0x2000;
    Protection protection; // 12- and 14-bit
    Pic18Blocks blocks;    // PIC18
    // Program memory cells (words, PIC18 bytes) that one programming cycle writes together.
    std::uint32_t writeLatches = 1;
    std::vector<EraseKey> eraseKeys;   // PIC18
    std::vector<EraseCode> eraseCodes; // 14-bit: the codes the chip's family knows
    ChipTimes times;
    // Worn data EEPROM locations: each keeps the byte it holds whatever is written to it.
    std::vector<std::uint32_t> stuckEeprom;
    // False for an empty socket: every cell reads `floating` and nothing can be written.
    bool present = true;
    std::uint16_t floating = 0x0000;
};

// An empty socket whose lines read as `floating` (0x0000: pulled low, 0x3FFF: pulled high).
ChipModel emptySocket(Core core, std::uint16_t floating = 0x0000);

} // namespace corvex::sim
