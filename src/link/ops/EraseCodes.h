#pragma once
// The erase command of each device the board erases: "b", a second letter and one code byte
// per erase (chip, program memory, data EEPROM), by exact device name.

#include <cstdint>
#include <string_view>

namespace corvex::link {

struct EraseStep {
    enum class Kind : std::uint8_t {
        NoCase,    // only the mode letter goes out
        Code,      // the letters and the code byte
        Skipped,   // nothing at all happens (the EEPROM erase of parts without one)
        Pic18Chip, // "X" "b" "d", no code byte
    };
    Kind kind = Kind::NoCase;
    std::uint8_t code = 0;
};

struct EraseCommand {
    // "bd" for a chip in the socket, "bD" for the board's own firmware module.
    std::string_view letters;
    EraseStep program;
    EraseStep eeprom;
    EraseStep chip;
};

// The erase command of deviceName; a name the table does not know has no case for any erase.
EraseCommand eraseCommandOf(std::string_view deviceName);

// Whether the board's own algorithms have a chip erase for deviceName. A flash chip that they
// cannot erase they cannot program either.
bool boardErasesChip(std::string_view deviceName);

} // namespace corvex::link
