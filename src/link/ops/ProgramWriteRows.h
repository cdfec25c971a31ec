#pragma once
// The board's programming of program memory as request-paced streams, one word a request on
// the 12- and 14-bit cores, eight bytes a request over the 8 KiB panels of a PIC18; the
// letters of each key come from BoardLetters.h.

#include "link/ops/BoardLetters.h"
#include "link/wire/Exchange.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <string_view>

namespace corvex::link {

// A PIC18 panel and the block of it that one request takes.
inline constexpr std::size_t kPanelBytes = 0x2000;
inline constexpr std::size_t kPanelBlockBytes = 8;

// "FLASH0" parts whose list name begins so take other letters, looked at in this order.
struct NamedLetters {
    std::string_view prefix;
    std::string_view letters;
};
inline constexpr std::array kFlash0ByName{
    NamedLetters{"PIC16F87", "we8"},
    NamedLetters{"PIC16F62", "we5"},
    NamedLetters{"PIC16F7", "we1"},
};

// The program-memory letters of key for the device of that list name; "" where the board
// does not program the key.
constexpr std::string_view programLettersOf(pgmtype::Key key, std::string_view name) {
    if (key == pgmtype::Key::FLASH0)
        for (const NamedLetters& named : kFlash0ByName)
            if (name.starts_with(named.prefix))
                return named.letters;
    return lettersOf(key).writeProgram;
}

// The words (argument 0, two bytes: the count sent), one word a request, high byte first; 10 s
// for each request and for the closing "@".
constexpr Exchange wordStream(std::string_view letters, RequestRule rule) {
    return {
        .letters = letters,
        .fields = {Field::arg(0, 2)},
        .reply = ReplyForm::Stream,
        .length = Count::of(0),
        .bound = Bound::total(std::chrono::seconds(10)),
        .unitSize = 2,
        .requests = rule,
        .endBound = Bound::total(std::chrono::seconds(10)),
    };
}

// From address 0 (three bytes), the panel count + 1 (argument 0, three bytes); then argument 1
// blocks of eight bytes, the first on the board's answer to the command, each of the others on
// its answer to the block before; "@" after the last.
inline constexpr Exchange kPanelStream{
    .letters = "Xwep",
    .fields = {Field::fixed(0, 3), Field::arg(0, 3)},
    .reply = ReplyForm::Stream,
    .length = Count::of(1),
    .bound = Bound::total(std::chrono::seconds(10)),
    .unitSize = 8,
    .requests = RequestRule::FirstAtAndMoreAborts,
    .endBound = Bound::total(std::chrono::seconds(10)),
};

} // namespace corvex::link
