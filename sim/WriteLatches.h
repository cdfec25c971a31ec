#pragma once
// The write latches of program memory. A chip whose programming cycle covers several cells
// (a PIC16F87xA row of 8 words, a PIC18 write buffer) takes them into latches first; the
// cycle programs the whole row when its last latch is loaded, when a load goes to another row
// or when the loading ends. A latch left unloaded holds the erased value and changes nothing.
// A chip with one latch programs each cell as it is loaded.

#include "sim/Chip.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace corvex::sim {

// What the programming cycles run by one call did.
struct LatchCycles {
    unsigned cycles = 0;
    // The first cell that did not take its value.
    std::optional<std::uint32_t> failedAt;
    bool ok() const { return !failedAt; }
};

class WriteLatches {
public:
    // The latch row of chip: model().writeLatches cells.
    explicit WriteLatches(const Chip& chip);

    // Loads value for the program memory cell at address.
    LatchCycles load(Chip& chip, std::uint32_t address, std::uint16_t value);
    // Programs what is loaded; no cycle when nothing is.
    LatchCycles flush(Chip& chip);

private:
    std::uint32_t row(std::uint32_t address) const { return address / rowCells_; }

    std::uint32_t rowCells_;
    std::vector<std::pair<std::uint32_t, std::uint16_t>> loaded_;
};

} // namespace corvex::sim
