#pragma once
// The board link's own exchanges, as rows of the exchange language: the hello of the search,
// the resynchronisation and identity request of the check, the power-on delay and the voltage
// check's switches. Only the switch-on opens with a power-mode letter; the identity reply is
// text without an end mark.

#include "link/ops/BoardIdentity.h"
#include "link/wire/Exchange.h"

#include <chrono>

namespace corvex::link {

inline constexpr Opening kNoModeLetter{.discardBefore = true, .modeLetter = false};

// The search's first "?": its answer may be mixed with what the board was saying before, so
// the search drops it and asks again.
inline constexpr Exchange kHello{
    .opening = kNoModeLetter,
    .letters = "?",
    .lastLetterPauseMs = 200,
};

// The search's second "?", whose answer is the identity.
inline constexpr Exchange kHelloAnswered{
    .opening = kNoModeLetter,
    .letters = "?",
    .lastLetterPauseMs = 200,
    .reply = ReplyForm::Bytes,
    .length = Count::fixed(kIdentityLength),
    .bound = Bound::total(std::chrono::seconds(3)),
};

// Three "*" bring the board back to its command state, whatever it was doing.
inline constexpr Exchange kResynchronise{
    .opening = {.discardBefore = false, .modeLetter = false},
    .letters = "***",
};

// The check's identity request, after the resynchronisation has settled.
inline constexpr Exchange kIdentity{
    .opening = kNoModeLetter,
    .letters = "?",
    .reply = ReplyForm::Bytes,
    .length = Count::fixed(kIdentityLength),
    .bound = Bound::total(std::chrono::seconds(4)),
};
// Its one retry waits less.
inline constexpr Exchange kIdentityRetry =
    withBound(kIdentity, Bound::total(std::chrono::seconds(3)));

// "m" "D" and the delay in milliseconds (argument 0); the board echoes the delay.
inline constexpr Exchange kPowerDelay{
    .opening = {.discardBefore = true, .modeLetter = false, .discardAfterMode = true},
    .letters = "mD",
    .fields = {Field::arg(0)},
    .reply = ReplyForm::Bytes,
    .length = Count::fixed(1),
    .bound = Bound::total(std::chrono::seconds(10)),
};

// The voltage check: the socket's voltages and signals on, in the selected device's power-up
// order, and off again. Nothing is answered and nothing waiting is dropped.
inline constexpr Exchange kOutputsOn{
    .opening = {.discardBefore = false},
    .letters = "P",
};
inline constexpr Exchange kOutputsOff{
    .opening = {.discardBefore = false, .modeLetter = false},
    .letters = "p",
};

} // namespace corvex::link
