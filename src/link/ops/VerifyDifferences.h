#pragma once
// The lines a verification writes into a buffer view, one per difference between the PC
// buffer and the chip: the address, the expected value (the buffer's) and the value read.

#include <cstdint>
#include <string>

namespace corvex {
class App;
}

namespace corvex::link {

// "Error　 アドレス:0x0010 , 正:0x3FFF , 誤:0x0000" and CR LF; addresses and words in four
// upper-case hexadecimal digits, values of valueDigits digits (2 for EEPROM bytes).
std::string differenceLine(std::uint32_t address, std::uint32_t expected, std::uint32_t read,
                           int valueDigits = 4);

// The program-memory listing: at most 101 lines, then a closing note in the view and the
// status line, after which the verification stops comparing.
class ProgramDifferences {
public:
    explicit ProgramDifferences(App& app) : app_(app) {}
    // Writes the line of a difference into the program-memory view.
    void add(std::uint32_t address, std::uint32_t expected, std::uint32_t read);
    // Called after each compared word: true (with the note and status line written once)
    // when more than 100 lines have been written and the comparison stops.
    bool full();
    bool any() const { return lines_ > 0; }

private:
    App& app_;
    int lines_ = 0;
};

} // namespace corvex::link
