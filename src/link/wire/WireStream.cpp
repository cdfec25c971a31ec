#include "link/wire/WireStream.h"

#include "link/wire/WireReceive.h"
#include "link/wire/WireSend.h"

namespace corvex::link {

namespace {

StreamResult::Outcome failedWait(WaitEnd end, StreamResult::Outcome timedOut) {
    return end == WaitEnd::PortLost ? StreamResult::Outcome::PortLost : timedOut;
}

bool markAndMore(const std::vector<std::uint8_t>& got, std::uint8_t mark) {
    return got.size() > 1 && got[0] == mark;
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
    case RequestRule::AnyBytes:
    case RequestRule::FourBytesStop:
        break;
    }
    return false;
}

// What arrived in place of the request for unit: a byte that may begin a report is given
// kReportGapMs for the rest of it, so that the rule sees the report whole and not a request.
const std::vector<std::uint8_t>& readRequest(const Wire& wire, const StreamPlan& plan,
                                             std::size_t unit) {
    const std::vector<std::uint8_t> first = readInput(wire);
    if (first.size() != 1 || !mayBeginReport(plan.rule, unit, first[0]))
        return wire.state.Rx_Buffer;
    wire.clock.sleep(kReportGapMs);
    std::vector<std::uint8_t> whole = first;
    const std::vector<std::uint8_t>& rest = readInput(wire);
    whole.insert(whole.end(), rest.begin(), rest.end());
    wire.state.Rx_Buffer = std::move(whole);
    return wire.state.Rx_Buffer;
}

StreamResult::Outcome outcomeOf(RequestKind kind) {
    return kind == RequestKind::Abort ? StreamResult::Outcome::Aborted
                                      : StreamResult::Outcome::Failed;
}

} // namespace

RequestKind classify(RequestRule rule, std::size_t unit, const std::vector<std::uint8_t>& got) {
    switch (rule) {
    case RequestRule::AnyBytes:
        break;
    case RequestRule::AtAndMoreAborts:
        return markAndMore(got, kEndMark) ? RequestKind::Abort : RequestKind::Next;
    case RequestRule::FirstAtAndMoreAborts:
        return unit == 0 && markAndMore(got, kEndMark) ? RequestKind::Abort : RequestKind::Next;
    case RequestRule::StarAndMoreFails:
        return markAndMore(got, '*') ? RequestKind::Failure : RequestKind::Next;
    case RequestRule::TwelveBitAborts:
        return got.size() > 1 && (got.size() < 3 || got[2] == kEndMark) ? RequestKind::Abort
                                                                        : RequestKind::Next;
    case RequestRule::FourBytesStop:
        return got.size() == 4 ? RequestKind::Abort : RequestKind::Next;
    }
    return RequestKind::Next;
}

StreamResult stream(const Wire& wire, const StreamPlan& plan) {
    StreamResult result;
    const std::size_t units = plan.count();
    for (std::size_t k = 0; k < units; ++k) {
        result.unit = k;
        wire.events.DoEvents();
        const Reply request = waitFor(wire, 1, plan.requestBound);
        if (!request.complete()) {
            result.outcome = failedWait(request.end, StreamResult::Outcome::RequestTimedOut);
            return result;
        }
        result.received = readRequest(wire, plan, k);
        if (const RequestKind kind = classify(plan.rule, k, result.received);
            kind != RequestKind::Next) {
            result.outcome = outcomeOf(kind);
            return result;
        }
        if (plan.beforeSend)
            plan.beforeSend(k);
        if (sendBlock(wire, plan.units.subspan(k * plan.unitSize, plan.unitSize),
                      plan.unitPauseMs) != PortError::None) {
            result.outcome = StreamResult::Outcome::PortLost;
            return result;
        }
    }
    result.unit = units;
    const Reply closing = waitFor(wire, 1, plan.endBound);
    if (!closing.complete()) {
        result.outcome = failedWait(closing.end, StreamResult::Outcome::EndTimedOut);
        return result;
    }
    if (plan.closingPauseMs > 0)
        wire.clock.sleep(plan.closingPauseMs);
    result.received = readInput(wire);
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
