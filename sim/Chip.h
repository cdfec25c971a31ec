#pragma once
// One chip in the socket, of any core. The core decides the address map, the cell width and
// the program-mode address sequence; the technology decides what an erase can do. Programming
// only ever clears bits, so a cell holds exactly what was written only if it was erased first
// (the PIC18 configuration bytes and the data EEPROM are written whole).

#include "sim/Bytes.h"
#include "sim/ChipModel.h"

#include <cstdint>
#include <vector>

namespace corvex::sim {

enum class CellKind {
    Program,
    Id,
    Config,
    DeviceId,
    Calibration,       // factory values; only the chips whose model says so erase them
    BackupCalibration, // the 12-bit backup OSCCAL word: programmable, kept by a chip erase
                       // unless it starts in the ID words
    Reserved,          // reads as erased, cannot be written
    None,              // outside the chip's address map
};

// The areas the board steps through in program mode.
enum class Walk {
    Program,       // program memory (12-bit: the whole chip, from the configuration word)
    Configuration, // the configuration space (12-bit: as Program)
};

// What protects a program memory address (PIC18: per block and boot block; the 12- and 14-bit
// parts protect their program memory as a whole).
enum class Guard {
    Code,      // reads as 0 and takes no programming (CP, CPn, CPB)
    Write,     // takes no programming (WRTn, WRTB)
    TableRead, // PIC18 table reads from other blocks see 0 (EBTRn, EBTRB); the board's own
               // reads are not table reads from another block, so it changes nothing here
};

class Chip {
public:
    explicit Chip(ChipModel model);

    const ChipModel& model() const { return model_; }
    Core core() const { return model_.core; }
    bool present() const { return model_.present; }
    // The bits of one cell: 0x0FFF, 0x3FFF, 0xFFFF (parity memory) or 0x00FF. Erased program
    // cells hold all of them.
    std::uint16_t cellMask() const { return mask_; }

    // Addresses are the device's own: word addresses on the 12- and 14-bit cores (12-bit: ID
    // words right after program memory, then the backup OSCCAL word where the part has one,
    // the configuration word at 0x0FFF; 14-bit: the configuration space at configBase: ID 0-3,
    // device ID 6, configuration from 7, calibration after it), byte addresses on the PIC18
    // (ID at 0x200000, configuration at 0x300000, device ID at 0x3FFFFE).
    CellKind kind(std::uint32_t address) const;
    std::uint32_t programCells() const;
    std::uint32_t idAddress() const;
    std::uint32_t configAddress() const;
    std::uint32_t deviceIdAddress() const;
    std::uint32_t backupOscCalAddress() const;

    // The program-mode address sequence: the address the chip's address stands at after
    // `step` increments from where program mode starts it. 12-bit: the configuration word at
    // step 0, program word k at step k + 1, then the ID words and the backup OSCCAL word.
    // 14-bit: program word k at step k, configuration word k at configBase + k. PIC18: the
    // byte address itself (the "X" commands name their start).
    std::uint32_t walkAddress(Walk walk, std::uint32_t step) const;

    // What the programmer reads: code-protected program memory reads as 0, an empty socket as
    // its floating value, an address outside the map as erased.
    std::uint16_t read(std::uint32_t address) const;
    // The cell as stored, protection or not.
    std::uint16_t raw(std::uint32_t address) const;
    // Programs a cell: the new content is the old AND the value (PIC18 configuration bytes:
    // the value). True when the cell now holds the value in every bit it implements. Refused
    // (false, nothing changes) for read-only cells, for guarded program memory, for write-
    // protected PIC18 configuration and for an empty socket.
    bool program(std::uint32_t address, std::uint16_t value);

    // count cells from start as the board sends them: high byte first on the 12- and 14-bit
    // cores, one byte a cell on the PIC18.
    Bytes dump(std::uint32_t start, std::uint32_t count) const;
    // count cells of a walk from step first, as dump sends them.
    Bytes dumpWalk(Walk walk, std::uint32_t first, std::uint32_t count) const;
    // The AND of count cells from start, as the board's blank checks report it.
    std::uint16_t andOf(std::uint32_t start, std::uint32_t count) const;

    std::uint32_t eepromSize() const { return static_cast<std::uint32_t>(eeprom_.size()); }
    std::uint8_t readEeprom(std::uint32_t index) const;
    // A data EEPROM write erases the location itself first; refused when protected.
    bool writeEeprom(std::uint32_t index, std::uint8_t value);
    // count locations from first as the board sends them: 14-bit a zero high byte and the data
    // byte, PIC18 the data byte.
    Bytes dumpEeprom(std::uint32_t first, std::uint32_t count) const;

    // Whether guard covers the program memory address.
    bool guarded(Guard guard, std::uint32_t address) const;
    // Some program memory is code-protected.
    bool codeProtected() const;
    bool eepromProtected() const;

    // Erases an area. Chip: program memory, EEPROM, ID and configuration (the protection with
    // them); device ID and calibration stay. ProgramAndConfiguration (14-bit): the same but the
    // EEPROM, which goes only when it was protected (its protection goes with the rest), and
    // the calibration words the target names where the chip lets them go.
    // Program is refused while code-protected, Eeprom while protected on the 12- and 14-bit
    // cores (a PIC18 takes it and clears CPD); the PIC18 boot block and blocks are erased
    // whatever guards them. False,
    // nothing changed, on an OTP part, an empty socket or an area the chip does not have.
    bool erase(EraseTarget target);
    // The PIC18 erase that the two table-write values select (the chip's erase keys); false
    // when they select none.
    bool eraseByValues(std::uint32_t first, std::uint32_t second);

    // Factory or test setup: puts a value into any cell, read-only ones included.
    void set(std::uint32_t address, std::uint16_t value);
    void setEeprom(std::uint32_t index, std::uint8_t value);

private:
    struct Segment {
        std::uint32_t start;
        CellKind kind;
        std::vector<std::uint16_t> cells;
    };
    const Segment* find(std::uint32_t address) const;
    Segment* find(std::uint32_t address);
    bool writable(CellKind kind, std::uint32_t address) const;
    bool erasable() const;
    void eraseCells(std::uint32_t from, std::uint32_t to);
    void eraseConfiguration();
    // A PIC18 protection bit: configuration byte offset and bit; true when it protects.
    bool pic18Bit(std::uint32_t offset, unsigned bit) const;
    ConfigCell configCell(std::uint32_t address) const;

    ChipModel model_;
    std::uint16_t mask_;
    std::vector<Segment> segments_;
    Bytes eeprom_;
};

} // namespace corvex::sim
