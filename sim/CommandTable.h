#pragma once
// The board's commands, keyed by their full letter sequence ("?", "mD", "rsc", "Xrsp") and by
// the cores they serve. Power-mode letters are commands of their own, so "n" followed by "rsc"
// is two exchanges and the PIC18 exchanges that start with "X" without a mode letter need no
// extra handling.
//
// Several cores share letters with different meanings ("rsp" on a 12-bit chip starts at the
// configuration word, on a 14-bit chip at program word 0): the board looks the letters up for
// the core of the chip in its socket, and each core's entry is a handler of its own.

#include "sim/Core.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace corvex::sim {

class Exchange;

// Runs when the last letter of its sequence arrives. It reads its parameters, acts on the chip
// and replies through the exchange; the exchange is over once nothing is left pending.
using Handler = std::function<void(Exchange&)>;

class CommandTable {
public:
    // Registers a letter sequence for chips of the given cores (of every core when none are
    // named: the link commands). The board acts on a command the moment its last letter
    // arrives, so for a core the table already serves a sequence that is empty, already known,
    // a prefix of a known one or has a known one as its prefix is refused with
    // std::invalid_argument. Other cores may use the same letters for something else.
    void add(std::string letters, Handler handler);
    void add(std::string letters, Cores cores, Handler handler);
    // The handler of letters for a chip of core, or nullptr.
    const Handler* find(std::string_view letters, Core core) const;
    // True when a sequence served for core is longer than letters and begins with them.
    bool startsLonger(std::string_view letters, Core core) const;

private:
    struct Entry {
        Cores cores;
        Handler handler;
    };
    std::map<std::string, std::vector<Entry>, std::less<>> handlers_;
};

} // namespace corvex::sim
