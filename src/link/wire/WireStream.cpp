#include "link/wire/WireStream.h"

#include "link/wire/WireReceive.h"
#include "link/wire/WireSend.h"

#include <chrono>
#include <optional>

namespace corvex::link {

namespace {

StreamResult::Outcome failedWait(WaitEnd end, StreamResult::Outcome timedOut) {
    return end == WaitEnd::PortLost ? StreamResult::Outcome::PortLost : timedOut;
}

// Whether a lone byte in place of a request may be the first byte of a report under rule:
// its mark ("@", "*") or, in the 12-bit program stream, the high byte of a 12-bit word (the
// word held, then "@"). On the line the report's other bytes follow a byte time apart.
bool mayBeginReport(RequestRule rule, std::size_t unit, std::uint8_t byte) {
    switch (rule) {
    case RequestRule::AtAndMoreAborts:
        return byte == kEndMark;
    case RequestRule::FirstAtAndMoreAborts:
        return unit == 0 && byte == kEndMark;
    case RequestRule::StarAndMoreFails:
        return byte == '*';
    case RequestRule::TwelveBitAborts:
        return byte <= 0x0F;
    case RequestRule::RequestOnly:
    case RequestRule::FourBytesStop:
    case RequestRule::Timed:
        break;
    }
    return false;
}

// The length of a report of the rule that begins with byte, when the rule fixes it: the 14-bit
// EEPROM write's failure notice is "*" and two bytes. 0: no fixed length.
std::size_t reportLength(RequestRule rule, std::uint8_t byte) {
    return rule == RequestRule::StarAndMoreFails && byte == '*' ? 3 : 0;
}

// How long the rest of a report of fixed length may take once its first bytes are there.
inline constexpr Bound kReportRest = Bound::total(std::chrono::milliseconds(50));

// What arrived in place of the request for unit (the wait that saw it: arrived). A lone byte is
// given kReportGapMs for the rest of a report, unless it is the stream's request byte (request:
// the value of the requests so far) and cannot begin one of the rule's reports; a report of
// fixed length that came in part is given kReportRest for its other bytes.
const std::vector<std::uint8_t>& readRequest(const Wire& wire, const StreamPlan& plan,
                                             std::size_t unit, const Reply& arrived,
                                             std::optional<std::uint8_t> request) {
    std::vector<std::uint8_t> whole = takeReply(wire, arrived);
    const auto takeRest = [&wire, &whole] {
        const std::vector<std::uint8_t>& rest = readInput(wire);
        whole.insert(whole.end(), rest.begin(), rest.end());
    };
    if (whole.size() == 1 && (whole[0] != request || mayBeginReport(plan.rule, unit, whole[0]))) {
        wire.clock.sleep(kReportGapMs);
        takeRest();
    }
    if (const std::size_t length = whole.empty() ? 0 : reportLength(plan.rule, whole[0]);
        whole.size() > 1 && whole.size() < length &&
        waitFor(wire, length - whole.size(), kReportRest).complete())
        takeRest();
    wire.state.Rx_Buffer = std::move(whole);
    return wire.state.Rx_Buffer;
}

StreamResult::Outcome outcomeOf(RequestKind kind) {
    switch (kind) {
    case RequestKind::Abort:
        return StreamResult::Outcome::Aborted;
    case RequestKind::Failure:
        return StreamResult::Outcome::Failed;
    case RequestKind::Unexpected:
    case RequestKind::Next:
        break;
    }
    return StreamResult::Outcome::Unexpected;
}

// The abort form of a rule that has one, or else an unexpected reply.
RequestKind abortOr(bool abort) {
    return abort ? RequestKind::Abort : RequestKind::Unexpected;
}

} // namespace

RequestKind classify(RequestRule rule, std::size_t unit, const std::vector<std::uint8_t>& got) {
    if (got.size() <= 1)
        return RequestKind::Next;
    switch (rule) {
    case RequestRule::RequestOnly:
        break;
    case RequestRule::AtAndMoreAborts:
        return abortOr(got[0] == kEndMark);
    case RequestRule::FirstAtAndMoreAborts:
        return abortOr(unit == 0 && got[0] == kEndMark);
    case RequestRule::StarAndMoreFails:
        return got[0] == '*' ? RequestKind::Failure : RequestKind::Unexpected;
    case RequestRule::TwelveBitAborts:
        return abortOr(got.size() < 3 || got[2] == kEndMark);
    case RequestRule::FourBytesStop:
        return abortOr(got.size() == 4);
    case RequestRule::Timed:
        break;
    }
    return RequestKind::Unexpected;
}

StreamResult stream(const Wire& wire, const StreamPlan& plan) {
    StreamResult result;
    const std::size_t units = plan.count();
    // The byte the board asks with, once its first request has shown it.
    std::optional<std::uint8_t> requestByte;
    // The window events run before the first unit and then in the pause after each unit,
    // while the board takes it in, not between the board's request and the answer.
    if (units > 0)
        wire.events.DoEvents();
    for (std::size_t k = 0; k < units; ++k) {
        result.unit = k;
        if (plan.rule == RequestRule::Timed) {
            wire.clock.sleep(plan.unitLeadPauseMs);
        } else {
            const Reply request = waitFor(wire, 1, plan.requestBound);
            if (!request.complete()) {
                result.outcome = failedWait(request.end, StreamResult::Outcome::RequestTimedOut);
                return result;
            }
            result.received = readRequest(wire, plan, k, request, requestByte);
            if (const RequestKind kind = classify(plan.rule, k, result.received);
                kind != RequestKind::Next) {
                result.outcome = outcomeOf(kind);
                return result;
            }
            if (!requestByte && result.received.size() == 1)
                requestByte = result.received.front();
        }
        if (sendBlock(wire, plan.units.subspan(k * plan.unitSize, plan.unitSize), 0) !=
            PortError::None) {
            result.outcome = StreamResult::Outcome::PortLost;
            return result;
        }
        if (plan.unitSent)
            plan.unitSent(k);
        if (k + 1 < units)
            pauseWithEvents(wire, plan.unitPauseMs);
        else
            wire.clock.sleep(plan.unitPauseMs);
    }
    result.unit = units;
    const Reply closing = waitFor(wire, 1, plan.endBound);
    if (!closing.complete()) {
        result.outcome = failedWait(closing.end, StreamResult::Outcome::EndTimedOut);
        return result;
    }
    if (plan.closingPauseMs > 0) {
        wire.clock.sleep(plan.closingPauseMs);
        result.received = readInput(wire);
    } else {
        result.received = takeReply(wire, closing);
    }
    // The reply to the command of a panel stream without panels is its closing reply.
    if (units == 0 && plan.rule == RequestRule::FirstAtAndMoreAborts &&
        classify(plan.rule, 0, result.received) == RequestKind::Abort) {
        result.outcome = StreamResult::Outcome::Aborted;
        return result;
    }
    result.outcome = byteAt(result.received, 0) == kEndMark ? StreamResult::Outcome::Ok
                                                            : StreamResult::Outcome::NoEndMark;
    return result;
}

} // namespace corvex::link
