#pragma once
// Waiting for the board's reply. A wait looks at the port's input count until the reply
// length is there and sends the program's "@" acknowledgements as the exchange's rule asks.
// Between looks it blocks in the window system's wait (Host::waitForInput) until a byte
// arrives or the bound runs out, with window events running meanwhile: no polling granule, no
// CPU while the board is silent. Every wait has a bound (WireBound.h).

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
        // Once, before any data (1 ms, then "@"): the board holds the whole reply until then
        // (the 14-bit configuration blank checks).
        Before,
        // Each time the count of received bytes reaches a new multiple of step (none at 0;
        // with zeroToo once at 0 as well, before any byte).
        NewMultiple,
        // On every poll that finds the count at a multiple of step, also the same count again
        // (the PIC18 reads); zeroToo includes the count 0.
        EveryPollAtMultiple,
        // Once, when the count first reaches step (the 8-word configuration reads, whose end
        // mark follows the acknowledgement); the bound starts again then.
        OnceAt,
        // The PIC18 chunk rule: chunks of step bytes, each taken when exactly step bytes wait
        // and answered at once, without the pause (receiveChunks).
        Chunks,
        // Chunks of step bytes, each taken once at least step bytes wait and answered at once,
        // without the pause; bytes that came beyond a chunk are the start of the next
        // (receiveChunks keeping the rest).
        ChunksKeepingRest,
        // On every poll that finds exactly step bytes, and once more when the count first
        // reaches last, also when the reply is complete by then (the 14-bit configuration
        // reads whose end mark follows the data); the bound starts again at that last one.
        EveryPollAtThenOnceAt,
    };
    Kind kind = Kind::None;
    std::size_t step = 0;
    bool zeroToo = false;
    std::size_t last = 0;

    static constexpr AckPolicy none() { return {}; }
    static constexpr AckPolicy before() { return {Kind::Before, 0, false, 0}; }
    static constexpr AckPolicy newMultiple(std::size_t step, bool zeroToo = false) {
        return {Kind::NewMultiple, step, zeroToo, 0};
    }
    static constexpr AckPolicy everyPollAtMultiple(std::size_t step, bool zeroToo) {
        return {Kind::EveryPollAtMultiple, step, zeroToo, 0};
    }
    static constexpr AckPolicy onceAt(std::size_t count) { return {Kind::OnceAt, count, false, 0}; }
    static constexpr AckPolicy chunks(std::size_t step) { return {Kind::Chunks, step, false, 0}; }
    static constexpr AckPolicy chunksKeepingRest(std::size_t step) {
        return {Kind::ChunksKeepingRest, step, false, 0};
    }
    static constexpr AckPolicy everyPollAtThenOnceAt(std::size_t step, std::size_t last) {
        return {Kind::EveryPollAtThenOnceAt, step, false, last};
    }
    // The count whose acknowledgement starts the bound again (0: none): the reply's data is
    // complete there and only its end mark is still to come.
    constexpr std::size_t restartAt() const {
        return kind == Kind::OnceAt ? step : kind == Kind::EveryPollAtThenOnceAt ? last : 0;
    }
};

enum class WaitEnd {
    Complete, // the bytes are there
    TimedOut, // the bound passed first
    PortLost, // the port failed or went away, or an acknowledgement could not go out
};

struct Reply {
    WaitEnd end = WaitEnd::TimedOut;
    // Bytes waiting when the wait ended.
    std::size_t waiting = 0;
    // The wait's last look took in everything that had come and nothing went out after it:
    // the port holds the whole reply, and reading it needs no new look (takeReply).
    bool taken = false;
    bool complete() const { return end == WaitEnd::Complete; }
};

// Called on each look at the input with the count waiting (progress display).
using PollHook = std::function<void(std::size_t waiting)>;

// Sets Time_Start and waits until at least count bytes are waiting. Does not read them. With
// lookEvery the wait also looks at the input (and calls onPoll) at least that often.
Reply waitFor(const Wire& wire, std::size_t count, Bound bound, AckPolicy ack = AckPolicy::none(),
              const PollHook& onPoll = {}, platform::Micros lookEvery = {});

// Sets Time_Start and waits until exactly count bytes are waiting (the PIC18 program-memory
// chunks, taken 16 at a time). A count that has run past it is never taken: the wait goes on
// until its bound, as for a board that sent nothing.
Reply waitForExactly(const Wire& wire, std::size_t count, Bound bound, const PollHook& onPoll = {});

// Waits as above; when the bytes are there, reads the whole input into Rx_Buffer. After a
// time-out nothing is read.
Reply receive(const Wire& wire, std::size_t count, Bound bound, AckPolicy ack = AckPolicy::none(),
              const PollHook& onPoll = {}, platform::Micros lookEvery = {});

struct Chunks {
    WaitEnd end = WaitEnd::TimedOut;
    // Every chunk taken, in order (the last one also in Rx_Buffer).
    std::vector<std::uint8_t> bytes;
    // Keeping the rest: the bytes that came after the last chunk.
    std::vector<std::uint8_t> rest;
};

// The PIC18 chunk rule: until count data bytes are covered (count rounded up to whole
// chunks), waits for exactly chunk bytes, takes them and sends "@" at once. The bound holds
// for each chunk. onPoll sees the bytes taken so far after each chunk. Keeping the rest, a
// chunk is taken once at least chunk bytes are there (with those kept from before): a byte
// too many neither holds the read up nor is lost, it begins the next chunk.
Chunks receiveChunks(const Wire& wire, std::size_t count, std::size_t chunk, Bound bound,
                     const PollHook& onPoll = {}, bool keepRest = false);

// Reads everything waiting into Rx_Buffer.
const std::vector<std::uint8_t>& readInput(const Wire& wire);

// Reads a completed wait's reply into Rx_Buffer: the bytes its last look took in when nothing
// went out after it (the same bytes readInput would give, without asking the driver again),
// else everything waiting.
const std::vector<std::uint8_t>& takeReply(const Wire& wire, const Reply& reply);

// True when the reply holds at least length bytes and byte length - 1 is the end mark "@".
bool endsWithMark(const std::vector<std::uint8_t>& reply, std::size_t length);

// Byte index of a reply, or fallback when the reply is shorter: a short reply never reads
// past its end.
std::uint8_t byteAt(const std::vector<std::uint8_t>& reply, std::size_t index,
                    std::uint8_t fallback = 0);

} // namespace corvex::link
