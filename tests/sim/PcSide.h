#pragma once
// The PC's side of the wire for the board tests, on a virtual clock: letters one by one with
// their pauses, data writes all at once, and waits that move time to the board's next byte.

#include "sim/Board.h"
#include "sim/ChipCatalog.h"

#include <string_view>

namespace corvex::sim::test {

using namespace std::chrono_literals;

// A board with only the link commands, for tests that register commands of their own.
inline BoardConfig linkCommandsOnly() {
    BoardConfig config;
    config.standardCommands = false;
    return config;
}

// A board with the named chip of the device database in its socket.
inline BoardConfig holding(const char* chip) {
    BoardConfig config;
    config.chip = *findChipModel(chip);
    return config;
}

class PcSide {
public:
    explicit PcSide(Board& board) : board_(board) {}

    Micros now() const { return now_; }
    void pause(Micros d) { now_ += d; }

    // Each character is its own write, followed by a pause (1 ms, as the program paces letters).
    void letters(std::string_view text, Micros gap = 1ms) {
        for (char c : text) {
            const std::uint8_t b = static_cast<std::uint8_t>(c);
            board_.receive(std::span<const std::uint8_t>(&b, 1), now_);
            now_ += gap;
        }
    }
    void byte(std::uint8_t b, Micros gap = 1ms) {
        board_.receive(std::span<const std::uint8_t>(&b, 1), now_);
        now_ += gap;
    }
    // One write of several bytes, without a pause (a data word answering a request).
    void write(const Bytes& bytes) { board_.receive(bytes, now_); }

    // Waits until at least n bytes have come or the bound has passed; returns what came.
    Bytes await(std::size_t n, Micros bound = 10s) {
        const Micros end = now_ + bound;
        while (received_.size() < n) {
            const auto next = board_.nextOutputTime();
            if (!next || *next > end) {
                now_ = end;
                break;
            }
            now_ = std::max(now_, *next);
            const Bytes got = board_.takeOutput(now_);
            received_.insert(received_.end(), got.begin(), got.end());
        }
        return take();
    }
    // Waits for n bytes of a reply sent in 16-byte portions, answering each full portion that
    // is not the end with "@" as the program does; returns what came.
    Bytes awaitPortions(std::size_t n, Micros bound = 10s) {
        Bytes all;
        while (all.size() < n) {
            const Bytes got = await(std::min<std::size_t>(16, n - all.size()), bound);
            all.insert(all.end(), got.begin(), got.end());
            if (got.size() < 16 || all.size() >= n)
                break;
            letters("@");
        }
        return all;
    }
    // Everything the board has sent by now.
    Bytes drain() {
        const Bytes got = board_.takeOutput(now_);
        received_.insert(received_.end(), got.begin(), got.end());
        return take();
    }

private:
    Bytes take() {
        Bytes out = std::move(received_);
        received_.clear();
        return out;
    }

    Board& board_;
    Micros now_{0};
    Bytes received_;
};

// a followed by b.
inline Bytes joined(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline std::string text(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

} // namespace corvex::sim::test
