#include "link/wire/ExchangeRun.h"

#include <algorithm>

namespace corvex::link {

namespace {

Outcome ending(Why why, std::vector<std::uint8_t> bytes = {}, std::size_t awaited = 0) {
    return {resultText(why), std::move(bytes), awaited, why};
}

Why whyOf(WaitEnd end) {
    switch (end) {
    case WaitEnd::Complete:
        return Why::Done;
    case WaitEnd::TimedOut:
        return Why::TimedOut;
    case WaitEnd::PortLost:
        break;
    }
    return Why::PortLost;
}

std::size_t value(const Count& count, const Args& args) {
    return count.arg < 0 ? count.offset
                         : count.factor * args[static_cast<std::size_t>(count.arg)] + count.offset;
}

// True when every argument the row names is in the call, and a stream has its units.
bool fits(const Exchange& row, const Call& call) {
    const auto named = [&](int index) {
        return index < 0 || static_cast<std::size_t>(index) < call.args.size();
    };
    for (const Field& field : row.fields)
        if (field.source == Field::Source::Argument && !named(static_cast<int>(field.value)))
            return false;
    if (!named(row.length.arg))
        return false;
    return row.reply != ReplyForm::Stream ||
           call.units.size() >= value(row.length, call.args) * row.unitSize;
}

PortError sendField(const Wire& wire, const Field& field, const Args& args) {
    const std::uint32_t number =
        field.source == Field::Source::Fixed ? field.value : args[field.value];
    std::array<std::uint8_t, 4> bytes{};
    const std::size_t width = std::clamp<std::size_t>(field.width, 1, bytes.size());
    for (std::size_t i = 0; i < width; ++i)
        bytes[i] = static_cast<std::uint8_t>(number >> (8 * (width - 1 - i)));
    if (field.oneWrite)
        return sendBlock(wire, std::span(bytes).first(width), field.pauseMs);
    // One byte per output through a one-byte Tx_Buffer.
    for (std::size_t i = 0; i < width; ++i)
        if (const auto error = sendBlock(wire, std::span(bytes).subspan(i, 1), field.pauseMs);
            error != PortError::None)
            return error;
    return PortError::None;
}

PortError sendCommand(const Wire& wire, const Exchange& row, const Call& call) {
    if (const auto error = openExchange(wire, call.mode, "", row.opening); error != PortError::None)
        return error;
    if (const auto error = sendLetters(wire, row.letters, row.lastLetterPauseMs);
        error != PortError::None)
        return error;
    for (const Field& field : row.fields)
        if (field.source != Field::Source::Unused)
            if (const auto error = sendField(wire, field, call.args); error != PortError::None)
                return error;
    return PortError::None;
}

// The end mark after the chunks: the first byte beyond the last chunk, kept or still to come.
Outcome endMarkAfter(const Wire& wire, const Exchange& row, Chunks chunks) {
    if (chunks.rest.empty()) {
        const Reply mark = receive(wire, 1, row.bound);
        if (!mark.complete()) {
            const std::size_t awaited = chunks.bytes.size() + 1;
            return ending(whyOf(mark.end), std::move(chunks.bytes), awaited);
        }
        chunks.rest = wire.state.Rx_Buffer;
    }
    return ending(chunks.rest.front() == '@' ? Why::Done : Why::NoEndMark, std::move(chunks.bytes));
}

Outcome receiveBytes(const Wire& wire, const Exchange& row, const Call& call) {
    const std::size_t length = value(row.length, call.args);
    const bool keepRest = row.ack.kind == AckPolicy::Kind::ChunksKeepingRest;
    if (row.ack.kind == AckPolicy::Kind::Chunks || keepRest) {
        Chunks chunks =
            receiveChunks(wire, length, row.ack.step, row.bound, call.progress, keepRest);
        if (chunks.end != WaitEnd::Complete || !row.endMark) {
            const std::size_t awaited = chunks.bytes.size() + row.ack.step;
            return ending(whyOf(chunks.end), std::move(chunks.bytes), awaited);
        }
        return endMarkAfter(wire, row, std::move(chunks));
    }
    const Reply reply = receive(wire, length, row.bound, row.ack, call.progress,
                                std::chrono::milliseconds(row.lookEveryMs));
    if (!reply.complete()) {
        const std::size_t restart = row.ack.restartAt();
        const bool beforeAck = restart != 0 && reply.waiting < restart;
        return ending(whyOf(reply.end), {}, beforeAck ? restart : length);
    }
    const auto& bytes = wire.state.Rx_Buffer;
    return ending(row.endMark && !endsWithMark(bytes, length) ? Why::NoEndMark : Why::Done, bytes);
}

Why whyOf(StreamResult::Outcome outcome) {
    switch (outcome) {
    case StreamResult::Outcome::Ok:
        return Why::Done;
    case StreamResult::Outcome::RequestTimedOut:
    case StreamResult::Outcome::EndTimedOut:
        return Why::TimedOut;
    case StreamResult::Outcome::Aborted:
        return Why::Aborted;
    case StreamResult::Outcome::Failed:
        return Why::Failed;
    case StreamResult::Outcome::Unexpected:
        return Why::Unexpected;
    case StreamResult::Outcome::NoEndMark:
        return Why::NoEndMark;
    case StreamResult::Outcome::PortLost:
        break;
    }
    return Why::PortLost;
}

Outcome streamUnits(const Wire& wire, const Exchange& row, const Call& call) {
    StreamPlan plan;
    plan.units = call.units.first(value(row.length, call.args) * row.unitSize);
    plan.unitSize = row.unitSize;
    plan.rule = row.requests;
    plan.unitPauseMs = row.unitPauseMs;
    plan.unitLeadPauseMs = row.unitLeadPauseMs;
    plan.unitSent = call.progress;
    plan.requestBound = row.bound;
    plan.endBound = row.endBound;
    plan.closingPauseMs = row.endPauseMs;
    StreamResult result = stream(wire, plan);
    return ending(whyOf(result.outcome), std::move(result.received), result.unit);
}

} // namespace

Args::Args(std::initializer_list<std::uint32_t> values) : size_(values.size()) {
    std::copy_n(values.begin(), std::min(values.size(), kMax), values_.begin());
}

std::string resultText(Why why) {
    switch (why) {
    case Why::Done:
        return "OK";
    case Why::Aborted:
    case Why::Failed:
    case Why::Unexpected:
        return "NG";
    case Why::TimedOut:
    case Why::NoEndMark:
    case Why::PortLost:
    case Why::BadCall:
        break;
    }
    return "ER";
}

Outcome run(const Wire& wire, const Exchange& row, const Call& call) {
    if (call.args.size() > Args::kMax || !fits(row, call))
        return ending(Why::BadCall);
    if (sendCommand(wire, row, call) != PortError::None)
        return ending(Why::PortLost);
    switch (row.reply) {
    case ReplyForm::None:
        break;
    case ReplyForm::Bytes:
        return receiveBytes(wire, row, call);
    case ReplyForm::Stream:
        return streamUnits(wire, row, call);
    }
    return ending(Why::Done);
}

} // namespace corvex::link
