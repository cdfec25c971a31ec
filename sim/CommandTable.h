#pragma once
// The board's commands, keyed by their full letter sequence ("?", "mD", "rsc", "Xrsp").
// Power-mode letters are commands of their own, so "n" followed by "rsc" is two exchanges and
// the PIC18 exchanges that start with "X" without a mode letter need no extra handling.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace corvex::sim {

class Exchange;

// Runs when the last letter of its sequence arrives. It reads its parameters, acts on the chip
// and replies through the exchange; the exchange is over once nothing is left pending.
using Handler = std::function<void(Exchange&)>;

class CommandTable {
public:
    // Registers a letter sequence. The board acts on a command the moment its last letter
    // arrives, so a sequence that is empty, already known, a prefix of a known one or has a
    // known one as its prefix is refused with std::invalid_argument.
    void add(std::string letters, Handler handler);
    const Handler* find(std::string_view letters) const;
    // True when some registered sequence is longer than letters and begins with them.
    bool startsLonger(std::string_view letters) const;

private:
    std::map<std::string, Handler, std::less<>> handlers_;
};

} // namespace corvex::sim
