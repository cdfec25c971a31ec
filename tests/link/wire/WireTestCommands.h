#pragma once
// Board commands for the wire tests, under letters no real exchange uses:
//   "~a" n(2): n data bytes and the end mark in one go
//   "~b" n(2): the same in 16-byte portions, each released by "@"
//   "~c" n(2): the same in 8-byte portions
//   "~h" n(2): n data bytes and the end mark, held back until the PC's "@"
//   "~w" n(2): a request-paced stream of n two-byte items, request "R", then the end mark

#include "sim/Board.h"

#include <cstdint>
#include <vector>

namespace corvex::test {

inline sim::Bytes pattern(std::size_t n) {
    sim::Bytes data(n);
    for (std::size_t i = 0; i < n; ++i)
        data[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return data;
}

inline void installWireTestCommands(sim::Board& board, std::vector<sim::Bytes>& items) {
    const auto replyWith = [](sim::Ack ack) {
        return [ack](sim::Exchange& ex) {
            ex.read(2, [ack](sim::Exchange& ex, std::span<const std::uint8_t> count) {
                ex.reply(pattern(sim::bigEndian(count)), ack);
            });
        };
    };
    board.commands().add("~a", replyWith(sim::Ack::None));
    board.commands().add("~b", replyWith(sim::Ack::Every16));
    board.commands().add("~c", replyWith(sim::Ack::Every8));
    board.commands().add("~h", [](sim::Exchange& ex) {
        ex.read(2, [](sim::Exchange& ex, std::span<const std::uint8_t> count) {
            const auto n = sim::bigEndian(count);
            ex.read(1, [n](sim::Exchange& ex, std::span<const std::uint8_t>) {
                ex.reply(pattern(n), sim::Ack::None);
            });
        });
    });
    board.commands().add("~w", [&items](sim::Exchange& ex) {
        ex.read(2, [&items](sim::Exchange& ex, std::span<const std::uint8_t> count) {
            sim::Stream stream;
            stream.items = sim::bigEndian(count);
            ex.stream(stream,
                      [&items](sim::Exchange&, std::size_t,
                               std::span<const std::uint8_t> item) -> std::optional<sim::Bytes> {
                          items.emplace_back(item.begin(), item.end());
                          return std::nullopt;
                      });
        });
    });
}

} // namespace corvex::test
