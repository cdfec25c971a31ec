#pragma once
// Ways a board, a cable or a chip goes wrong, injected by tests (and by boardsim's options) so
// that every wait and every check of the program meets the failure it guards against.

#include "sim/Bytes.h"

#include <cstddef>
#include <limits>
#include <string>

namespace corvex::sim {

enum class FaultKind {
    Silence,      // the exchange sends nothing at all and changes neither the chip nor the board
    NoEndMark,    // the end mark of a reply or stream is left out
    WrongEndMark, // the end mark is replaced by bytes
    Garbage,      // bytes go out before the exchange's first byte (after the letters of one
                  // that answers nothing, such as a mode letter)
    Truncate,     // the exchange stops sending after `at` bytes
    AbortMark,    // a stream sends bytes in place of its request for item `at` and stops
    FailureMark,  // a stream answers item `at` with bytes in place of its next request, stops
    Disconnect,   // after `at` more bytes the board is gone: nothing in, nothing out
    Cut,          // the cable is cut as the exchange starts: the board neither acts on the chip
                  // nor answers until the line has been quiet for a while (the PC gave up)
    Refuse,       // the chip refuses what the exchange asks: nothing changes, and the board
                  // answers "*" in place of its end mark (an erase a chip does not take)
};

struct Fault {
    // A stream item named by its place rather than its number: the middle one (count / 2) and
    // the last one of whatever count the stream has.
    static constexpr std::size_t kMiddleItem = std::numeric_limits<std::size_t>::max() - 1;
    static constexpr std::size_t kLastItem = std::numeric_limits<std::size_t>::max();

    FaultKind kind;
    // The full letter sequence of the exchange it hits ("?", "mD", "wee"); empty hits any.
    std::string command;
    std::size_t at = 0;
    Bytes bytes;
    // A one-shot fault is spent by the first exchange it changes; a persistent one stays.
    bool persistent = false;
    // The exchanges of its command it lets pass untouched before it hits (the device check and
    // a verification share their letters, say).
    std::size_t passing = 0;

    // The same fault, hitting the (n + 1)-th exchange of its command.
    Fault after(std::size_t n) const {
        Fault later = *this;
        later.passing = n;
        return later;
    }

    static Fault silence(std::string command = {}, bool persistent = false) {
        return {FaultKind::Silence, std::move(command), 0, {}, persistent, 0};
    }
    static Fault noEndMark(std::string command = {}) {
        return {FaultKind::NoEndMark, std::move(command), 0, {}, false, 0};
    }
    static Fault wrongEndMark(std::string command, Bytes mark) {
        return {FaultKind::WrongEndMark, std::move(command), 0, std::move(mark), false, 0};
    }
    static Fault garbage(std::string command, Bytes junk) {
        return {FaultKind::Garbage, std::move(command), 0, std::move(junk), false, 0};
    }
    static Fault truncate(std::string command, std::size_t afterBytes) {
        return {FaultKind::Truncate, std::move(command), afterBytes, {}, false, 0};
    }
    // Whether a fault at `at` hits item index of a stream of items.
    static constexpr bool hitsItem(std::size_t at, std::size_t index, std::size_t items) {
        if (at == kLastItem)
            return index + 1 == items;
        if (at == kMiddleItem)
            return index == items / 2;
        return index == at;
    }

    static Fault abortAt(std::string command, std::size_t item, Bytes mark) {
        return {FaultKind::AbortMark, std::move(command), item, std::move(mark), false, 0};
    }
    static Fault failureAt(std::string command, std::size_t item, Bytes report) {
        return {FaultKind::FailureMark, std::move(command), item, std::move(report), false, 0};
    }
    static Fault cut(std::string command, bool persistent = false) {
        return {FaultKind::Cut, std::move(command), 0, {}, persistent, 0};
    }
    static Fault refuse(std::string command, bool persistent = false) {
        return {FaultKind::Refuse, std::move(command), 0, {}, persistent, 0};
    }
    static Fault disconnectAfter(std::size_t bytes) {
        return {FaultKind::Disconnect, {}, bytes, {}, false, 0};
    }
};

} // namespace corvex::sim
