#pragma once
// The end of every check of the chip in the socket, once its device ID is read: the board's own
// socket check and the family modules' device checks decide and ask alike. The expected chip
// goes on; an ID of zero means no chip sits properly in the socket; another chip asks whether
// to go on with it (closing the question is Cancel).

#include <string>
#include <string_view>

namespace corvex {
class App;
}

namespace corvex::link {

struct ChipInSocket {
    bool expected; // the chip is the device chosen on the main window
    bool seated;   // the ID read is not zero
};

// The texts of one check: the status text of the expected chip, and the ID as read, which
// follows the texts of the other two outcomes ("" for none).
struct ChipCheckTexts {
    std::string_view matched;
    std::string_view idText = {};
};

// "OK" to go on, "NG" to stop; the status line (and for another chip the question) says why.
std::string judgeChipInSocket(App& app, ChipInSocket chip, const ChipCheckTexts& texts);

} // namespace corvex::link
