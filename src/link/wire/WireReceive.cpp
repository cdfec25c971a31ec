#include "link/wire/WireReceive.h"

#include "link/wire/WireSend.h"

namespace corvex::link {

namespace {

// Sends the acknowledgements the policy asks for at this poll.
class Acknowledger {
public:
    explicit Acknowledger(AckPolicy policy) : policy_(policy) {}

    // Returns true when an "@" went out.
    bool poll(const Wire& wire, std::size_t waiting) {
        switch (policy_.kind) {
        case AckPolicy::Kind::None:
            return false;
        case AckPolicy::Kind::NewMultiple:
            if (waiting == acknowledged_ || waiting % policy_.step != 0)
                return false;
            acknowledged_ = waiting;
            break;
        case AckPolicy::Kind::EveryPollAtMultiple:
            if ((waiting == 0 && !policy_.zeroToo) || waiting % policy_.step != 0)
                return false;
            wire.events.DoEvents();
            break;
        case AckPolicy::Kind::OnceAt:
            if (done_ || waiting < policy_.step)
                return false;
            done_ = true;
            break;
        }
        acknowledge(wire);
        return true;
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

Reply wait(const Wire& wire, std::size_t count, Fill fill, Bound bound, AckPolicy ack,
           const PollHook& onPoll) {
    auto& port = wire.port;
    auto& clock = wire.clock;
    Acknowledger acknowledger(ack);
    wire.state.Time_Start = clock.now();
    platform::Micros since = wire.state.Time_Start;
    std::size_t seen = 0;
    for (;;) {
        const auto waiting = static_cast<std::size_t>(port.InBufferCount());
        if (fill == Fill::Exactly ? waiting == count : waiting >= count)
            return {WaitEnd::Complete, waiting};
        if (portFailed(port))
            return {WaitEnd::PortLost, waiting};
        if (waiting != seen) {
            seen = waiting;
            if (bound.sinceLastByte)
                since = clock.now();
        }
        if (acknowledger.poll(wire, waiting) && ack.kind == AckPolicy::Kind::OnceAt)
            since = clock.now();
        wire.events.DoEvents();
        if (onPoll)
            onPoll(waiting);
        if (bound.exceeded(since, clock.now()))
            return {WaitEnd::TimedOut, waiting};
        port.waitForInput(1);
    }
}

} // namespace

Reply waitFor(const Wire& wire, std::size_t count, Bound bound, AckPolicy ack,
              const PollHook& onPoll) {
    return wait(wire, count, Fill::AtLeast, bound, ack, onPoll);
}

Reply waitForExactly(const Wire& wire, std::size_t count, Bound bound, const PollHook& onPoll) {
    return wait(wire, count, Fill::Exactly, bound, AckPolicy::none(), onPoll);
}

Reply receive(const Wire& wire, std::size_t count, Bound bound, AckPolicy ack,
              const PollHook& onPoll) {
    const Reply reply = waitFor(wire, count, bound, ack, onPoll);
    if (reply.complete())
        readInput(wire);
    return reply;
}

const std::vector<std::uint8_t>& readInput(const Wire& wire) {
    wire.state.Rx_Buffer = wire.port.Input();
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
