#pragma once
// The lines a verification writes into a buffer view, one per difference between the PC
// buffer and the chip: the address, the expected value (the buffer's) and the value read.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvex {
class App;
}

namespace corvex::link {

// "Error　 アドレス:0x0010 , 正:0x3FFF , 誤:0x0000" and CR LF; addresses and words in four
// upper-case hexadecimal digits, values of valueDigits digits (2 for EEPROM bytes).
std::string differenceLine(std::uint32_t address, std::uint32_t expected, std::uint32_t read,
                           int valueDigits = 4);

// The 14-bit EEPROM listing: the data byte of each of locations in a reply of two bytes a
// location (the high byte is not part of it) against EE_Buffer; a line in the EEPROM view for
// each that differs, all of them. True when any differs. The reply holds 2 x locations bytes.
bool listEepromDifferences(App& app, const std::vector<std::uint8_t>& reply, std::size_t locations);

// Where the closing note of a full listing has its line ends: CR LF before and after it, or
// two CR LF after it.
enum class NoteBreaks { Around, TwoAfter };

// The status line of a full listing, unless the family gives its own.
inline constexpr std::string_view kProgramVerifyFull = "プログラムメモリ ベリファイエラー。";

// The program-memory listing: at most 101 lines, then a closing note in the view and the
// status line, after which the verification stops comparing.
class ProgramDifferences {
public:
    explicit ProgramDifferences(App& app, NoteBreaks breaks = NoteBreaks::Around,
                                std::string_view fullText = kProgramVerifyFull)
        : app_(app), breaks_(breaks), fullText_(fullText) {}
    // Writes the line of a difference into the program-memory view.
    void add(std::uint32_t address, std::uint32_t expected, std::uint32_t read);
    // Called after each compared word: true (with the note and status line written once)
    // when more than 100 lines have been written and the comparison stops.
    bool full();
    bool any() const { return lines_ > 0; }

private:
    App& app_;
    NoteBreaks breaks_;
    std::string_view fullText_;
    int lines_ = 0;
};

} // namespace corvex::link
