#pragma once
// What a chip is made of beyond the device database: the facts device6.ini does not hold, kept
// per algorithm key and per family. They are the emulator's, taken from the chips' data sheets
// and programming specifications where those give them and chosen where they leave a choice
// (a factory calibration value, a revision):
//
// - Core and technology, by algorithm key: 10F2, 5F18, 5F28 are 12-bit flash; 12C5, 5X18,
//   5X28 12-bit EPROM; 12C6, EPROM, EPROM2 14-bit EPROM; 12F6, FLASHn, BRD8xx 14-bit flash;
//   18F_00 PIC18 flash. EPROM2 (the PIC16C715) is parity memory: two check bits above the 14
//   data bits of every cell.
// - Write latches (words programmed together): FLASH4 and FLASH4.9 4, FLASH8, BRD877A and the
//   enhanced midrange 8, the other 14-bit keys 1, the 12-bit core 1; the PIC18 take the
//   database's WRITE_BUFFER_SIZE_BYTE.
// - Factory calibration: the calibration instruction of the database's CALIB row with the
//   value 0x24 (12-bit: MOVLW 0x0C24) or 0x48 (14-bit: RETLW 0x3448); the 12-bit flash parts
//   (key 10F2) keep a backup copy right after the ID words.
// - Bandgap bits of the 12F6 parts: their configuration word leaves the factory as 0x2FFF.
// - A chip of another lot (anotherLot): the calibration instruction's literal 0x0C more (MOVLW
//   0x0C30, RETLW 0x3454, the backup OSCCAL word with it), bit 6 of the first calibration
//   word of the configuration space turned over (the lowest bit of the oscillator trim) and
//   bit 0 of a second one, the bandgap bits turned over (the 12F6 parts' configuration word
//   0x1FFF).
// - Calibration words of the configuration space, right after the configuration words, by
//   family: PIC16F88x and QX-BRD887 0x215A (word 9); PIC16F91x 0x2153 and 0x3FFC (words 8 and
//   9); PIC12F683 0x215A (word 8); PIC16F631 to PIC16F690 0x2152 (oscillator +5, POR and BOR
//   2); PIC12F635, PIC16F636 and PIC16F639 0x2152 and 0x3FDD (WUR 3, LVD 5); PIC12F609,
//   PIC12F615, PIC16F610, PIC16F616 and their HV parts 0x3F7F (oscillator -3); PIC16F785 and
//   PIC16HV785 0x2113 and 0x3FFB; PIC16F716 0x3F8D and 0x3FFD; the enhanced midrange 0x2A4C
//   (word 9 at 0x8009). Each family's values differ from the erased 0x3FFF, so that a lost
//   calibration word shows. The PIC12F683 words are read-only; the other families' go with the
//   erase codes that name them and are programmed back like other cells.
// - Erase codes of the board's 14-bit erase command, by family (EraseCommands.cpp runs them):
//   the board's general codes, three in a row for chip (protection released with it), program
//   memory and data EEPROM: 1-3 (PIC16F8x, PIC16F87x), 4-6 (PIC16F627/628, PIC16F84A), 7-9
//   (PIC12F629/675, PIC16F630/676, PIC16F6xxA), 10-12 (PIC16F818/819, PIC16F87/88,
//   PIC16F87xA); then 14 program memory, ID and configuration (protection released with
//   them) with the calibration words kept, 15 data EEPROM, 19 and 20 the same as 14 with the
//   first and with both calibration words erased. The PIC16F7x have neither a separate program
//   memory erase nor data EEPROM: their code 8 takes program memory and configuration together.
//   The PIC12F629/675 and PIC16F630/676 erase program memory from the configuration space: their
//   code 8 takes program memory, ID and configuration (protection released with them) and keeps
//   the EEPROM; the OSCCAL word and the bandgap bits go with it, for the programmer to write back.
//   The PIC16F818/819 and PIC16F87/88 erase program memory, ID and configuration with their
//   code 11 and keep the EEPROM.
//   A code that takes the configuration releases the data protection: on a chip whose data
//   EEPROM was protected it takes the EEPROM too, so protected data never becomes readable.
//   The calibration-keeping families (PIC16F88x and QX-BRD887, PIC16F91x, PIC16F785,
//   PIC16F716, the enhanced midrange) give the codes their own meaning: 7 program memory, ID and
//   configuration with the calibration words kept, 18 the same with them erased, 14 program memory,
//   15 data EEPROM. The PIC16F737 to PIC16F777 take the same codes, 7 and 18 alike: they have
//   no calibration words.
// - The enhanced midrange parts (PIC1xF1xxx) have their configuration space at 0x8000.
// - Revision: 5 on the 14-bit core, 3 on the PIC18, within the device's revision bits.
// - PIC18 boot block: 512 bytes on the PIC18FXX2/XX8, 1220, 1320, 2220, 2320, 1230, 2431 and
//   8720, 2048 bytes on the others.
// - Times (program cycle, EEPROM byte, erase): 12-bit flash 2 ms, -, 10 ms; EPROM 1 ms;
//   14-bit flash 2 ms, 4 ms, 10 ms; enhanced midrange 2.5 ms, 5 ms, 5 ms; PIC18 1 ms, 4 ms,
//   5 ms. The database's PROGRAMMING_TIME_MS and ERASE_TIME_MS win where a section has them.

#include "sim/ChipModel.h"

#include <optional>
#include <string_view>
#include <vector>

namespace corvex::sim {

struct AlgorithmFacts {
    Core core;
    Technology technology;
    std::uint32_t writeLatches;
    // Parity memory (EPROM2): cells of 16 bits, see ChipModel::checkBits.
    bool checkBits = false;
};

// The facts of an algorithm key (PGM_TYPE); nullopt for a key the board does not know.
std::optional<AlgorithmFacts> algorithmFacts(std::string_view algorithm);

struct FamilyFacts {
    std::uint32_t configBase = 0x2000;
    std::uint32_t writeLatches = 1;
    std::vector<std::uint16_t> calibration;
    bool calibrationErasable = false;
    std::vector<EraseCode> eraseCodes;
    std::vector<std::uint16_t> configFactory;
    bool backupOscCal = false;
    std::uint32_t pic18BootBytes = 0;
    ChipTimes times;
};

// The facts of the device named name with algorithm key algorithm.
FamilyFacts familyFacts(std::string_view name, std::string_view algorithm,
                        const AlgorithmFacts& facts);

// The erase codes an empty socket of core answers (with "*": nothing there takes an erase).
std::vector<EraseCode> emptySocketEraseCodes(Core core);

// The factory value of a calibration instruction ("movlw" or "retlw").
std::uint16_t factoryCalibration(std::string_view instruction);

// The same device from another lot: every factory calibration value differs from model's, so
// that two chips of one device, put in the socket in turn, are told apart by their calibration
// and a value written to the wrong chip shows.
ChipModel anotherLot(ChipModel model);

// The revision a chip of core reports, before its revision bits cut it.
std::uint16_t factoryRevision(Core core);

} // namespace corvex::sim
