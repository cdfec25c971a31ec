#include "link/wire/WireReceive.h"

#include "link/wire/WireSend.h"

#include <algorithm>
#include <limits>

namespace corvex::link {

namespace {

constexpr std::size_t kNoCount = std::numeric_limits<std::size_t>::max();

// Sends the acknowledgements the policy asks for at this look at the input.
class Acknowledger {
public:
    explicit Acknowledger(AckPolicy policy)
        : policy_(policy),
          acknowledged_(policy.kind == AckPolicy::Kind::NewMultiple && policy.zeroToo ? kNoCount
                                                                                      : 0) {}

    // Whether an "@" went out, or the port's error when it could not.
    struct Sent {
        bool sent = false;
        PortError error = PortError::None;
    };

    Sent poll(const Wire& wire, std::size_t waiting) {
        switch (policy_.kind) {
        case AckPolicy::Kind::None:
        case AckPolicy::Kind::Chunks: // receiveChunks answers each chunk as it takes it
        case AckPolicy::Kind::ChunksKeepingRest:
            return {};
        case AckPolicy::Kind::Before:
            if (done_)
                return {};
            done_ = true;
            break;
        case AckPolicy::Kind::NewMultiple:
            if (waiting == acknowledged_ || waiting % policy_.step != 0)
                return {};
            acknowledged_ = waiting;
            break;
        case AckPolicy::Kind::EveryPollAtMultiple:
            if ((waiting == 0 && !policy_.zeroToo) || waiting % policy_.step != 0)
                return {};
            // The window events run in the pause before the "@".
            pauseWithEvents(wire, 1);
            return {true, acknowledge(wire, false)};
        case AckPolicy::Kind::OnceAt:
            if (done_ || waiting < policy_.step)
                return {};
            done_ = true;
            break;
        case AckPolicy::Kind::EveryPollAtThenOnceAt:
            if (!done_ && waiting >= policy_.last)
                done_ = true;
            else if (done_ || waiting != policy_.step)
                return {};
            break;
        }
        return {true, acknowledge(wire)};
    }

    // The count above waiting at which a look next has an acknowledgement to send (none: the
    // largest count).
    std::size_t nextCount(std::size_t waiting) const {
        const std::size_t step = std::max<std::size_t>(policy_.step, 1);
        switch (policy_.kind) {
        case AckPolicy::Kind::NewMultiple:
        case AckPolicy::Kind::EveryPollAtMultiple:
            return (waiting / step + 1) * step;
        case AckPolicy::Kind::OnceAt:
            return done_ ? kNoCount : policy_.step;
        case AckPolicy::Kind::EveryPollAtThenOnceAt:
            return waiting < policy_.step ? policy_.step : done_ ? kNoCount : policy_.last;
        default:
            return kNoCount;
        }
    }

    // Whether the count at a wait's first look decides an acknowledgement: a policy that
    // answers a count of none sends it only when nothing has come yet. Any other count that
    // sends one is a whole portion, which the board cannot have sent before the wait begins.
    bool firstCountMatters() const {
        return policy_.zeroToo && (policy_.kind == AckPolicy::Kind::NewMultiple ||
                                   policy_.kind == AckPolicy::Kind::EveryPollAtMultiple);
    }

    // Whether finish sends an acknowledgement.
    bool acknowledgesAtEnd() const {
        return policy_.kind == AckPolicy::Kind::EveryPollAtThenOnceAt && !done_;
    }

    // The reply is complete: an acknowledgement due at its data's end that no look has sent
    // yet goes out now.
    PortError finish(const Wire& wire) {
        if (!acknowledgesAtEnd())
            return PortError::None;
        done_ = true;
        return acknowledge(wire);
    }

private:
    AckPolicy policy_;
    std::size_t acknowledged_ = 0;
    bool done_ = false;
};

// After a look at the input: the port is closed, gone or failing.
bool portFailed(const platform::SerialPort& port) {
    return port.lastError() != platform::PortError::None;
}

enum class Fill { AtLeast, Exactly };

// Where a wait begins: after the pause that follows the program's output (a command), or
// right after its own acknowledgement went out, when nothing of the awaited bytes can be there
// before the acknowledgement has crossed the wire.
enum class Start { AfterPause, RightAfterAnswer };

Reply wait(const Wire& wire, std::size_t count, Fill fill, Bound bound, AckPolicy ack,
           const PollHook& onPoll, platform::Micros lookEvery = {},
           Start start = Start::AfterPause) {
    using platform::Micros;
    auto& port = wire.port;
    auto& clock = wire.clock;
    Acknowledger acknowledger(ack);
    wire.state.Time_Start = clock.now();
    // The bound runs from origin (the start, or the acknowledgement that restarts it) or, for
    // a bound since the last byte, from the last new byte; its ceiling from origin.
    Micros origin = wire.state.Time_Start;
    Micros since = origin;
    std::size_t seen = 0;
    // The first look asks the driver when its count decides an acknowledgement, or when the
    // wait is for more than one byte after a pause: the board may have begun its answer in the
    // program's pause after its output, and the rest before the port's wait counts the bytes
    // still to come. A wait for one byte, or one right after the program's answer, takes what
    // the port holds, and what is not there yet is waited for (a wait ends at once for bytes
    // the driver holds), rather than read for first by a read that finds nothing.
    auto waiting = static_cast<std::size_t>(port.bufferedCount());
    if (acknowledger.firstCountMatters() ||
        (start == Start::AfterPause &&
         std::min(count, acknowledger.nextCount(waiting)) > waiting + 1))
        waiting = static_cast<std::size_t>(port.InBufferCount());
    bool answered = start == Start::RightAfterAnswer;
    for (;;) {
        if (fill == Fill::Exactly ? waiting == count : waiting >= count) {
            // An acknowledgement sent now lets more bytes come before the reply is read.
            const bool acknowledgedLast = acknowledger.acknowledgesAtEnd();
            if (acknowledger.finish(wire) != PortError::None)
                return {WaitEnd::PortLost, waiting};
            return {WaitEnd::Complete, waiting, !acknowledgedLast};
        }
        if (portFailed(port))
            return {WaitEnd::PortLost, waiting};
        if (waiting != seen) {
            seen = waiting;
            if (bound.sinceLastByte)
                since = clock.now();
        }
        const auto acknowledged = acknowledger.poll(wire, waiting);
        if (acknowledged.error != PortError::None)
            return {WaitEnd::PortLost, waiting};
        if (acknowledged.sent && ack.restartAt() != 0 && waiting >= ack.restartAt())
            origin = since = clock.now();
        if (onPoll)
            onPoll(waiting);
        const Micros now = clock.now();
        const Micros ceiling = origin + bound.ceiling(count);
        if (bound.exceeded(since, now) || now > ceiling)
            return {WaitEnd::TimedOut, waiting};
        // Wake 1 us past the bound: the first moment it counts as exceeded.
        Micros deadline = std::min(since + bound.limit, ceiling) + Micros(1);
        if (lookEvery > Micros(0))
            deadline = std::min(deadline, now + lookEvery);
        // The wait is for the count that ends it or has the next acknowledgement to send: the
        // port wakes once that many bytes are there, not for each byte as the wire brings it.
        std::size_t wanted =
            std::max(std::min(count, acknowledger.nextCount(waiting)), waiting + 1);
        if (wanted > waiting + 1) {
            // The bytes still to come cannot all be there before the wire has carried them (and
            // an acknowledgement sent at this look, which crosses it first): rest until just
            // before the last of them can come rather than lie in the port's wait, which the
            // driver wakes for every byte that comes to see whether the count is there. The
            // window events run in the rest, when they are due: nothing can come before its
            // end that the program has to answer.
            const std::size_t crossing = acknowledged.sent || answered ? 1 : 0;
            const auto onTheWire = kByteTime * static_cast<long>(wanted - waiting - 1 + crossing);
            const Micros rest = std::min({onTheWire, kLongestRest, deadline - now});
            if (rest > Micros(0)) {
                wire.events.DoEventsWithin(rest);
                if (const Micros left = now + rest - clock.now(); left > Micros(0))
                    clock.sleepFor(left);
            }
            // A rest cut short leaves more to come than the last bytes: the port wakes for what
            // has come meanwhile, and the wait rests again.
            if (rest < onTheWire)
                wanted = waiting + 1;
            // A bound since the last byte needs to see the bytes as they come: the port is
            // looked at again once they are late by kLongestRest, so that a board that stops
            // midway is timed from about its last byte.
            if (bound.sinceLastByte)
                deadline = std::min(deadline, clock.now() + kByteTime + kLongestRest);
        }
        answered = false;
        port.setWakeCount(wanted);
        wire.events.waitForInput(port, deadline - clock.now());
        // The host's wait has taken in what arrived: look at that, not at the driver again.
        waiting = static_cast<std::size_t>(port.bufferedCount());
    }
}

} // namespace

Reply waitFor(const Wire& wire, std::size_t count, Bound bound, AckPolicy ack,
              const PollHook& onPoll, platform::Micros lookEvery) {
    return wait(wire, count, Fill::AtLeast, bound, ack, onPoll, lookEvery);
}

Reply waitForExactly(const Wire& wire, std::size_t count, Bound bound, const PollHook& onPoll) {
    return wait(wire, count, Fill::Exactly, bound, AckPolicy::none(), onPoll);
}

Reply receive(const Wire& wire, std::size_t count, Bound bound, AckPolicy ack,
              const PollHook& onPoll, platform::Micros lookEvery) {
    const Reply reply = waitFor(wire, count, bound, ack, onPoll, lookEvery);
    if (reply.complete())
        takeReply(wire, reply);
    return reply;
}

Chunks receiveChunks(const Wire& wire, std::size_t count, std::size_t chunk, Bound bound,
                     const PollHook& onPoll, bool keepRest) {
    Chunks result;
    if (chunk == 0)
        return {WaitEnd::Complete, {}, {}};
    while (result.bytes.size() < count) {
        if (!keepRest || result.rest.size() < chunk) {
            const std::size_t wanted = keepRest ? chunk - result.rest.size() : chunk;
            // Each chunk after the first is waited for right after its "@".
            const Reply reply = wait(
                wire, wanted, keepRest ? Fill::AtLeast : Fill::Exactly, bound, AckPolicy::none(),
                {}, {}, result.bytes.empty() ? Start::AfterPause : Start::RightAfterAnswer);
            result.end = reply.end;
            if (result.end != WaitEnd::Complete)
                return result;
            const auto& taken = takeReply(wire, reply);
            result.rest.insert(result.rest.end(), taken.begin(), taken.end());
        }
        const auto chunkEnd = result.rest.begin() + static_cast<std::ptrdiff_t>(chunk);
        result.bytes.insert(result.bytes.end(), result.rest.begin(), chunkEnd);
        result.rest.erase(result.rest.begin(), chunkEnd);
        if (acknowledge(wire, false) != PortError::None) {
            result.end = WaitEnd::PortLost;
            return result;
        }
        if (onPoll)
            onPoll(result.bytes.size());
        wire.events.DoEvents();
    }
    result.end = WaitEnd::Complete;
    return result;
}

const std::vector<std::uint8_t>& readInput(const Wire& wire) {
    wire.state.Rx_Buffer = wire.port.Input();
    return wire.state.Rx_Buffer;
}

const std::vector<std::uint8_t>& takeReply(const Wire& wire, const Reply& reply) {
    if (!reply.taken)
        return readInput(wire);
    wire.state.Rx_Buffer = wire.port.takeBuffered();
    return wire.state.Rx_Buffer;
}

bool endsWithMark(const std::vector<std::uint8_t>& reply, std::size_t length) {
    return length > 0 && reply.size() >= length && reply[length - 1] == kEndMark;
}

std::uint8_t byteAt(const std::vector<std::uint8_t>& reply, std::size_t index,
                    std::uint8_t fallback) {
    return index < reply.size() ? reply[index] : fallback;
}

} // namespace corvex::link
