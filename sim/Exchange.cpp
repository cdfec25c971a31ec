#include "sim/Exchange.h"

#include "sim/Board.h"

namespace corvex::sim {

const std::string& Exchange::command() const {
    return board_.current_;
}

Micros Exchange::now() const {
    return board_.boardTime_;
}

Chip& Exchange::chip() {
    return board_.scratch_ ? board_.scratch_->chip : board_.chip_;
}

BoardState& Exchange::state() {
    return board_.scratch_ ? board_.scratch_->state : board_.state_;
}

void Exchange::read(std::size_t n, Continuation next) {
    board_.read(n, std::move(next));
}

void Exchange::readWithin(std::size_t n, Micros window, Continuation next, Then none) {
    board_.readWithin(n, window, std::move(next), std::move(none));
}

void Exchange::readNumber(std::size_t n, NumberContinuation next) {
    board_.read(n, [next = std::move(next)](Exchange& ex, std::span<const std::uint8_t> bytes) {
        next(ex, bigEndian(bytes));
    });
}

void Exchange::send(std::span<const std::uint8_t> bytes) {
    board_.emit(bytes);
}

void Exchange::send(std::string_view text) {
    const Bytes bytes = bytesOf(text);
    board_.emit(bytes);
}

void Exchange::send(std::uint8_t byte) {
    board_.emit(std::span<const std::uint8_t>(&byte, 1));
}

void Exchange::sendEndMark() {
    board_.emitEndMark();
}

void Exchange::work(Micros duration) {
    board_.boardTime_ += duration;
}

void Exchange::reply(Bytes data, Ack ack, Then then) {
    board_.reply(std::move(data), ack, std::move(then));
}

void Exchange::stream(Stream shape, ItemHandler onItem, Then done) {
    auto state = std::make_shared<Board::StreamState>(
        Board::StreamState{std::move(shape), std::move(onItem), std::move(done), 0});
    board_.streamStep(state);
}

} // namespace corvex::sim
