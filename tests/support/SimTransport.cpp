#include "support/SimTransport.h"

#include <algorithm>

namespace corvex::test {

using platform::PortError;

SimTransport::SimTransport(sim::Board& board, platform::VirtualClock& clock,
                           std::shared_ptr<SimLine> line)
    : board_(board), clock_(clock), line_(std::move(line)) {
    ++line_->openers;
}

SimTransport::~SimTransport() {
    --line_->openers;
}

PortError SimTransport::write(std::span<const std::uint8_t> bytes) {
    if (board_.disconnected())
        return PortError::Vanished;
    board_.receive(bytes, clock_.peek());
    return board_.disconnected() ? PortError::Vanished : PortError::None;
}

PortError SimTransport::read(std::vector<std::uint8_t>& out, platform::Micros wait) {
    ++line_->reads;
    if (board_.disconnected())
        return PortError::Vanished;
    const std::size_t before = out.size();
    collect(out);
    const platform::Micros until = clock_.peek() + wait;
    while (out.size() - before < wakeCount_ && wait > platform::Micros(0)) {
        const platform::Micros from = clock_.peek();
        const std::size_t had = out.size();
        const auto next = board_.nextOutputTime();
        const platform::Micros to = next && *next < until ? *next : until;
        clock_.advance(std::max(platform::Micros(0), to - from));
        collect(out);
        // The end of the wait, or a next time that brought nothing new.
        if (to >= until || (to <= from && out.size() == had))
            break;
    }
    return board_.disconnected() ? PortError::Vanished : PortError::None;
}

PortError SimTransport::setRts(bool on) {
    if (board_.disconnected())
        return PortError::Vanished;
    line_->rts = on;
    return PortError::None;
}

void SimTransport::discardInput() {
    board_.takeOutput(clock_.peek());
}

void SimTransport::collect(std::vector<std::uint8_t>& out) {
    board_.advance(clock_.peek());
    const sim::Bytes bytes = board_.takeOutput(clock_.peek());
    out.insert(out.end(), bytes.begin(), bytes.end());
}

platform::PortFactory simPortFactory(sim::Board& board, platform::VirtualClock& clock, int comNo,
                                     std::shared_ptr<SimLine> line) {
    return [&board, &clock, comNo, line](int asked) -> platform::PortOpening {
        if (asked != comNo || board.disconnected())
            return {nullptr, PortError::NoSuchDevice};
        if (line->heldByOther || line->openers > 0)
            return {nullptr, PortError::InUse};
        return {std::make_unique<SimTransport>(board, clock, line), PortError::None};
    };
}

} // namespace corvex::test
