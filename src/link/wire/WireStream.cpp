#include "link/wire/WireStream.h"

#include "link/wire/WireReceive.h"
#include "link/wire/WireSend.h"

namespace corvex::link {

namespace {

StreamResult::Outcome failedWait(WaitEnd end, StreamResult::Outcome timedOut) {
    return end == WaitEnd::PortLost ? StreamResult::Outcome::PortLost : timedOut;
}

} // namespace

StreamResult stream(const Wire& wire, const StreamPlan& plan) {
    StreamResult result;
    for (std::size_t k = 0; k < plan.units; ++k) {
        result.unit = k;
        wire.events.DoEvents();
        const Reply request = waitFor(wire, 1, plan.requestBound);
        if (!request.complete()) {
            result.outcome = failedWait(request.end, StreamResult::Outcome::RequestTimedOut);
            return result;
        }
        result.received = readInput(wire);
        const RequestKind kind =
            plan.classify ? plan.classify(k, result.received) : RequestKind::Next;
        if (kind == RequestKind::Abort) {
            result.outcome = StreamResult::Outcome::Aborted;
            return result;
        }
        if (kind == RequestKind::Failure) {
            result.outcome = StreamResult::Outcome::Failed;
            return result;
        }
        if (plan.beforeSend)
            plan.beforeSend(k);
        sendBlock(wire, plan.unit(k), false);
    }
    result.unit = plan.units;
    const Reply closing = waitFor(wire, 1, plan.endBound);
    if (!closing.complete()) {
        result.outcome = failedWait(closing.end, StreamResult::Outcome::EndTimedOut);
        return result;
    }
    result.received = readInput(wire);
    result.outcome = byteAt(result.received, 0) == kEndMark ? StreamResult::Outcome::Ok
                                                            : StreamResult::Outcome::NoEndMark;
    return result;
}

} // namespace corvex::link
