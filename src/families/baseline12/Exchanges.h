#pragma once
// The 12-bit family's language with the board. Every exchange opens with "N" whatever the
// device's power-up order; letters and the bytes of two-byte counts and positions go out one
// at a time, 1 ms after each; replies are 12-bit words, high byte first, closed by "@". The
// flash modules and the one-time-programmable module share these rows and readers.

#include "link/wire/ExchangeRun.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvex {
class App;
}

namespace corvex::families::baseline12 {

// The erased 12-bit word.
inline constexpr std::uint16_t kErasedWord = 0x0FFF;

// A word as the board sends it. A high byte above 0x0F is no 12-bit word.
struct Word12 {
    std::uint8_t hi = 0;
    std::uint8_t lo = 0;
    constexpr std::uint16_t value() const { return static_cast<std::uint16_t>(hi << 8 | lo); }
};

// Word index of a reply (bytes 2 index and 2 index + 1), or nullopt when the reply is too
// short or its high byte lies outside a 12-bit word.
std::optional<Word12> wordAt(const std::vector<std::uint8_t>& reply, std::size_t index);

// Whether word is a MOVLW, the form of a calibration word (0x0C00 to 0x0CFF), as the 12-bit
// instruction decoder reads it.
bool isMovlw(Word12 word);

// The word as three upper-case hex digits ("C12", "FFF").
std::string threeDigits(std::uint16_t word);
// The word as four upper-case hex digits ("0C12").
std::string fourDigits(std::uint16_t word);

// How long a reply of one word may take, a board's check of the chip, and the board's
// requests of a write stream.
inline constexpr link::Bound kWordBound = link::Bound::total(std::chrono::seconds(3));
inline constexpr link::Bound kCheckBound = link::Bound::total(std::chrono::seconds(10));
inline constexpr link::Bound kRequestBound = link::Bound::total(std::chrono::seconds(10));

// Letters and a two-byte position or count (argument 0): one word and "@".
constexpr link::Exchange singleWord(std::string_view letters, link::Bound bound = kWordBound) {
    return {
        .letters = letters,
        .fields = {link::Field::arg(0, 2)},
        .reply = link::ReplyForm::Bytes,
        .length = link::Count::fixed(3),
        .bound = bound,
        .endMark = true,
    };
}

// Letters and a count of one word (0x00, 0x01): the configuration word and "@".
constexpr link::Exchange configurationWord(std::string_view letters) {
    return {
        .letters = letters,
        .fields = {link::Field::fixed(1, 2)},
        .reply = link::ReplyForm::Bytes,
        .length = link::Count::fixed(3),
        .bound = kWordBound,
        .endMark = true,
    };
}

// Letters and a word count (argument 0): the words from the configuration word on and "@",
// every 16 bytes released by the program's "@".
constexpr link::Exchange wordStreamRead(std::string_view letters) {
    return {
        .letters = letters,
        .fields = {link::Field::arg(0, 2)},
        .reply = link::ReplyForm::Bytes,
        .length = link::Count::of(0, 2, 1),
        .ack = link::AckPolicy::newMultiple(16),
        .bound = link::kData,
        .endMark = true,
    };
}

// Letters and a word count (argument 0), then one word on each request of the board, as one
// write; the board closes with "@". rule reads what arrives in place of a request.
constexpr link::Exchange wordStreamWrite(std::string_view letters, link::RequestRule rule,
                                         link::Bound bound) {
    return {
        .letters = letters,
        .fields = {link::Field::arg(0, 2)},
        .reply = link::ReplyForm::Stream,
        .length = link::Count::of(0),
        .bound = bound,
        .unitSize = 2,
        .requests = rule,
        .endBound = bound,
    };
}

// Letters, a position and a word (arguments 0 and 1, two bytes each): "@" once the chip holds
// the word.
constexpr link::Exchange wordWrite(std::string_view letters) {
    return {
        .letters = letters,
        .fields = {link::Field::arg(0, 2), link::Field::arg(1, 2)},
        .reply = link::ReplyForm::Bytes,
        .length = link::Count::fixed(1),
        .bound = kWordBound,
        .endMark = true,
    };
}

// Runs row on the main window's port with "N" as its opening letter.
link::Outcome run12(App& app, const link::Exchange& row, link::Call call = {});

// A reply of one word and "@": the word, or nullopt when the reply did not come, lacks its end
// mark or holds no 12-bit word.
std::optional<Word12> readWord(App& app, const link::Exchange& row, std::uint32_t argument);

// A stream read of count words (wordStreamRead): the reply without its end mark, or nullopt
// when it did not come whole or lacks its end mark. progress sees the bytes received so far.
std::optional<std::vector<std::uint8_t>>
readWords(App& app, std::string_view letters, std::uint32_t count,
          const std::function<void(std::size_t)>& progress);

} // namespace corvex::families::baseline12
