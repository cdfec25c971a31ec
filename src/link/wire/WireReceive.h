#pragma once
// Waiting for the board's reply. A wait polls the port's input count until the reply length
// is there, sends the program's "@" acknowledgements as the exchange's rule asks, lets window
// events run and blocks on the port for at most 1 ms per poll, so it neither freezes the
// window nor spins a CPU. Every wait has a bound (WireBound.h).

#include "link/wire/Wire.h"
#include "link/wire/WireBound.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace corvex::link {

// When the program answers a portion of a long reply with "@".
struct AckPolicy {
    enum class Kind {
        None,
        // Each time the count of received bytes reaches a new multiple of step (none at 0).
        NewMultiple,
        // On every poll that finds the count at a multiple of step, also the same count again
        // (the PIC18 reads); zeroToo includes the count 0.
        EveryPollAtMultiple,
        // Once, when the count first reaches step (the 8-word configuration reads, whose end
        // mark follows the acknowledgement); the bound starts again then.
        OnceAt,
    };
    Kind kind = Kind::None;
    std::size_t step = 0;
    bool zeroToo = false;

    static AckPolicy none() { return {}; }
    static AckPolicy newMultiple(std::size_t step) { return {Kind::NewMultiple, step, false}; }
    static AckPolicy everyPollAtMultiple(std::size_t step, bool zeroToo) {
        return {Kind::EveryPollAtMultiple, step, zeroToo};
    }
    static AckPolicy onceAt(std::size_t count) { return {Kind::OnceAt, count, false}; }
};

enum class WaitEnd {
    Complete, // the bytes are there
    TimedOut, // the bound passed first
    PortLost, // the port failed or went away
};

struct Reply {
    WaitEnd end = WaitEnd::TimedOut;
    // Bytes waiting when the wait ended.
    std::size_t waiting = 0;
    bool complete() const { return end == WaitEnd::Complete; }
};

// Called on each poll with the count waiting (progress display).
using PollHook = std::function<void(std::size_t waiting)>;

// Sets Time_Start and waits until at least count bytes are waiting. Does not read them.
Reply waitFor(const Wire& wire, std::size_t count, Bound bound, AckPolicy ack = AckPolicy::none(),
              const PollHook& onPoll = {});

// Sets Time_Start and waits until exactly count bytes are waiting (the PIC18 program-memory
// chunks, taken 16 at a time). A count that has run past it is never taken: the wait goes on
// until its bound, as for a board that sent nothing.
Reply waitForExactly(const Wire& wire, std::size_t count, Bound bound, const PollHook& onPoll = {});

// Waits as above; when the bytes are there, reads the whole input into Rx_Buffer. After a
// time-out nothing is read.
Reply receive(const Wire& wire, std::size_t count, Bound bound, AckPolicy ack = AckPolicy::none(),
              const PollHook& onPoll = {});

// Reads everything waiting into Rx_Buffer.
const std::vector<std::uint8_t>& readInput(const Wire& wire);

// True when the reply holds at least length bytes and byte length - 1 is the end mark "@".
bool endsWithMark(const std::vector<std::uint8_t>& reply, std::size_t length);

// Byte index of a reply, or fallback when the reply is shorter: a short reply never reads
// past its end.
std::uint8_t byteAt(const std::vector<std::uint8_t>& reply, std::size_t index,
                    std::uint8_t fallback = 0);

} // namespace corvex::link
