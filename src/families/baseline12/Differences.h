#pragma once
// The listing of a 12-bit verification in the program-memory view: one line per differing
// word, at the view's insertion point, and after the 101st line a closing note, after which
// the comparison stops.

#include <cstdint>
#include <string>

namespace corvex {
class App;
}

namespace corvex::families::baseline12 {

// The line of the read-back after programming: "ERROR   ADDRESS:0x00FF, OK:0x0C12,
// NG:0x0C10" and CR LF.
std::string writtenDifferenceLine(std::uint16_t address, std::uint16_t expected,
                                  std::uint16_t read);

class DifferenceList {
public:
    explicit DifferenceList(App& app) : app_(app) {}
    void add(const std::string& line);
    // After each compared word: true, with the note in the view and on the status line, once
    // more than 100 lines have been written.
    bool full();

private:
    App& app_;
    int lines_ = 0;
};

} // namespace corvex::families::baseline12
