#pragma once
// Chips made from the device database: every device of device6.ini can sit in the socket, with
// the sizes, device ID, erased values, calibration, protection, write latches and erase values
// the program's database gives it and the facts of sim/ChipFacts.h for the rest.

#include "sim/ChipModel.h"
#include "sim/DeviceDatabase.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvex::sim {

struct ChipLookup {
    std::optional<ChipModel> chip;
    std::string error; // why there is no chip
};

// The chip of one device of the database; an error for an algorithm key the board does not know.
ChipLookup chipOf(const DeviceEntry& device);

// The chip of that name in a database that has been read; the database's own error when it
// could not be read.
ChipLookup lookUpChip(const DeviceDatabase& database, std::string_view name);

// The built-in database's chip of that name (only its section is read), or nullopt.
std::optional<ChipModel> findChipModel(std::string_view name);

} // namespace corvex::sim
