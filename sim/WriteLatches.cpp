#include "sim/WriteLatches.h"

#include <algorithm>

namespace corvex::sim {

WriteLatches::WriteLatches(const Chip& chip)
    : rowCells_(std::max<std::uint32_t>(1, chip.model().writeLatches)) {}

LatchCycles WriteLatches::load(Chip& chip, std::uint32_t address, std::uint16_t value) {
    LatchCycles done;
    if (!loaded_.empty() && row(loaded_.front().first) != row(address))
        done = flush(chip);
    loaded_.emplace_back(address, value);
    if (address % rowCells_ == rowCells_ - 1) {
        const LatchCycles last = flush(chip);
        done.cycles += last.cycles;
        if (!done.failedAt)
            done.failedAt = last.failedAt;
    }
    return done;
}

LatchCycles WriteLatches::flush(Chip& chip) {
    LatchCycles done;
    if (loaded_.empty())
        return done;
    done.cycles = 1;
    for (const auto& [address, value] : loaded_)
        if (!chip.program(address, value) && !done.failedAt)
            done.failedAt = address;
    loaded_.clear();
    return done;
}

} // namespace corvex::sim
