#pragma once
// What sits in the socket: the description of one PIC part, read by the one chip
// implementation through the profile of its core.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvex::sim {

enum class Core {
    Baseline12, // 12-bit words: PIC10F2xx, PIC12F5xx, PIC16F5x, PIC12C5xx
    Midrange14, // 14-bit words: PIC12F6xx, PIC16F6xx/7xx/8xx/9xx, PIC16F1xxx
    Pic18,      // byte-addressed program memory: PIC18
};

enum class Technology {
    Flash, // erasable: programming clears bits, an erase sets them again
    Otp,   // one-time programmable (EPROM): programming clears bits, nothing sets them again
};

// Where code protection lives: configuration cells whose mask bits are all 1 on an
// unprotected chip (a mask of 0: the part has no such protection).
struct Protection {
    std::uint32_t address = 0;
    std::uint16_t programMask = 0;
    // The data EEPROM's protection bits; on the PIC18 they sit in a cell of their own.
    std::uint32_t eepromAddress = 0;
    std::uint16_t eepromMask = 0;
};

struct ChipModel {
    std::string name;
    Core core = Core::Midrange14;
    Technology technology = Technology::Flash;
    // Program memory in words; a PIC18 holds two bytes per word.
    std::uint32_t programWords = 0;
    std::uint32_t eepromBytes = 0;
    // The device ID word as the chip reports it (revision bits included); none on the 12-bit
    // core. A PIC18 reports it as DEVID1 (low byte) and DEVID2 (high byte).
    std::optional<std::uint16_t> deviceId;
    // The factory value of the last program word (the oscillator calibration instruction).
    std::optional<std::uint16_t> oscCal;
    // Factory calibration words of the configuration space (14-bit: from word 8 on, after
    // the configuration words), which no programming or erase changes.
    std::vector<std::uint16_t> calibration;
    // Number of configuration words (14-bit) or bytes (PIC18: 14 from 0x300000).
    unsigned configCells = 1;
    // Configuration cells as the chip leaves the factory, from the first one on (bandgap
    // calibration bits of some 14-bit parts, PIC18 defaults); the rest are erased. A chip erase
    // sets them all to ones: the programmer has to keep what matters.
    std::vector<std::uint16_t> configFactory;
    // Base of the configuration space of the 14-bit core: 0x2000, or 0x8000 on the enhanced
    // midrange parts.
    std::uint32_t configBase = 0x2000;
    Protection protection;
    // False for an empty socket: every cell reads `floating` and nothing can be written.
    bool present = true;
    std::uint16_t floating = 0x0000;
};

// The parts the emulator knows by name (boardsim --chip, tests). Every other part can be
// described directly with a ChipModel.
std::vector<ChipModel> knownChipModels();
std::optional<ChipModel> findChipModel(std::string_view name);
// An empty socket whose lines read as `floating` (0x0000: pulled low, 0x3FFF: pulled high).
ChipModel emptySocket(Core core, std::uint16_t floating = 0x0000);

} // namespace corvex::sim
