#pragma once
// One chip in the socket, of any core. The core decides the address map and the cell width;
// the technology decides what an erase can do. Programming only ever clears bits, so a cell
// holds exactly what was written only if it was erased first.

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
    Calibration, // factory values no programming or erase changes
    Reserved,    // reads as erased, cannot be written
    None,        // outside the chip's address map
};

class Chip {
public:
    explicit Chip(ChipModel model);

    const ChipModel& model() const { return model_; }
    Core core() const { return model_.core; }
    bool present() const { return model_.present; }
    // The bits of one cell: 0x0FFF, 0x3FFF or 0x00FF. Erased cells hold all of them.
    std::uint16_t cellMask() const { return mask_; }

    // Addresses are the device's own: word addresses on the 12- and 14-bit cores (12-bit: ID
    // words right after program memory, the configuration word at 0x0FFF; 14-bit: the
    // configuration space at configBase), byte addresses on the PIC18 (ID at 0x200000,
    // configuration at 0x300000, device ID at 0x3FFFFE).
    CellKind kind(std::uint32_t address) const;
    std::uint32_t programCells() const;
    std::uint32_t idAddress() const;
    std::uint32_t configAddress() const;
    std::uint32_t deviceIdAddress() const;

    // What the programmer reads: program memory of a code-protected chip reads as 0, an empty
    // socket reads as its floating value, an address outside the map as erased.
    std::uint16_t read(std::uint32_t address) const;
    // The cell as stored, protection or not.
    std::uint16_t raw(std::uint32_t address) const;
    // Programs a cell: the new content is the old AND the value. True when the cell now holds
    // the value. Refused (false, nothing changes) for read-only cells, for protected program
    // memory and for an empty socket.
    bool program(std::uint32_t address, std::uint16_t value);

    // count cells from start as the board sends them: high byte first on the 12- and 14-bit
    // cores, one byte a cell on the PIC18.
    Bytes dump(std::uint32_t start, std::uint32_t count) const;
    // The AND of count cells from start, as the board's blank checks report it.
    std::uint16_t andOf(std::uint32_t start, std::uint32_t count) const;

    std::uint32_t eepromSize() const { return static_cast<std::uint32_t>(eeprom_.size()); }
    std::uint8_t readEeprom(std::uint32_t index) const;
    // A data EEPROM write erases the location itself first; refused when protected.
    bool writeEeprom(std::uint32_t index, std::uint8_t value);

    bool codeProtected() const;
    bool eepromProtected() const;

    // Chip erase: program memory, EEPROM, ID and configuration back to erased (the protection
    // with them); device ID and calibration cells stay. False, nothing changed, on an OTP part.
    bool bulkErase();
    // Erase of one area, refused while that area is protected and on an OTP part.
    bool eraseProgram();
    bool eraseEeprom();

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
    bool writable(CellKind kind) const;
    bool erasable() const;
    void eraseKinds(std::initializer_list<CellKind> kinds);

    ChipModel model_;
    std::uint16_t mask_;
    std::vector<Segment> segments_;
    Bytes eeprom_;
};

} // namespace corvex::sim
