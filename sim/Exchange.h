#pragma once
// What a command handler works with: the PC's parameter bytes, the board's replies (plain,
// in acknowledged portions, or as a request-paced stream), the chip and the board's state.
//
// Handlers are written as continuations: read(n, next) returns at once and next runs when the
// n bytes have arrived. Nothing blocks, so the board stays a state machine driven by the
// caller's time.

#include "sim/Bytes.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace corvex::sim {

class Board;
class Chip;
struct BoardState;

class Exchange;
using Continuation = std::function<void(Exchange&, std::span<const std::uint8_t>)>;
using Then = std::function<void(Exchange&)>;
using NumberContinuation = std::function<void(Exchange&, std::uint32_t)>;

// How a long reply is released. The board sends its first portion at once and each further
// portion after one "@" from the PC; the final, short portion (possibly empty) is followed at
// once by the end mark.
enum class Ack {
    None,    // data and end mark in one go
    Every8,  // 8-byte portions
    Every16, // 16-byte portions (every read of the board's commands)
};

// A request-paced write: for each item the board sends `request`, the PC answers with
// `itemSize` bytes in one write (see Timing::itemGap), the board works on it for `itemTime`;
// after the last item the end mark.
struct Stream {
    std::size_t items = 0;
    std::size_t itemSize = 2;
    Bytes request = {'R'};
    Micros itemTime{0};
};

// Called with each item as it arrives. nullopt lets the stream go on; bytes are a failure
// report that the board sends in place of its next request, ending the exchange.
using ItemHandler = std::function<std::optional<Bytes>(Exchange&, std::size_t index,
                                                       std::span<const std::uint8_t>)>;

class Exchange {
public:
    explicit Exchange(Board& board) : board_(board) {}

    // The letter sequence that started this exchange.
    const std::string& command() const;
    // The board's time: when the byte that moved the exchange on was taken, plus any work.
    Micros now() const;
    Chip& chip();
    BoardState& state();

    // Waits for n bytes from the PC and hands them to next.
    void read(std::size_t n, Continuation next);
    // Waits for n bytes as read does; when none of them has come within window, goes on with
    // none instead (parameters that some programs send and others leave out).
    void readWithin(std::size_t n, Micros window, Continuation next, Then none);
    // Waits for a count or address of n bytes (most significant first) and hands it to next.
    void readNumber(std::size_t n, NumberContinuation next);
    // Sends bytes after the board's reply latency (no end mark is added).
    void send(std::span<const std::uint8_t> bytes);
    void send(std::string_view text);
    void send(std::uint8_t byte);
    // Sends the end mark "@" (or what a fault puts in its place).
    void sendEndMark();
    // The board is busy for this long (an erase, a programming pulse) before it sends more.
    void work(Micros duration);
    // A reply of data followed by the end mark, released by the PC as ack says. then, if
    // given, runs after the end mark has been sent.
    void reply(Bytes data, Ack ack, Then then = {});
    // A request-paced write stream. done, if given, replaces the final end mark.
    void stream(Stream shape, ItemHandler onItem, Then done = {});

private:
    Board& board_;
};

} // namespace corvex::sim
