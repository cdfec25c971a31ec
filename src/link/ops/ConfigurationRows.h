#pragma once
// The reads of the first eight words of 14-bit configuration memory (ID words, reserved words,
// device ID, configuration word) that the socket check, the calibration keeping and the
// configuration preparation share: 16 data bytes, the program's "@" once they are there, and
// the board's end mark as byte 17.

#include "device/model/PgmTypeTraits.h"
#include "link/wire/Exchange.h"
#include "link/wire/ExchangeRun.h"

#include <chrono>
#include <string_view>

namespace corvex::link {

inline constexpr std::size_t kConfigBlockData = 16;
inline constexpr std::size_t kConfigBlockReply = kConfigBlockData + 1;

constexpr Exchange configurationBlockRead(std::string_view letters, Opening opening = {}) {
    return {
        .opening = opening,
        .letters = letters,
        .fields = {Field::fixed(0x00), Field::fixed(0x08)},
        .reply = ReplyForm::Bytes,
        .length = Count::fixed(kConfigBlockReply),
        .ack = AckPolicy::onceAt(kConfigBlockData),
        .bound = Bound::total(std::chrono::seconds(10)),
        .endMark = true,
    };
}

// The letters that read configuration memory for a key: "r" "S" "c" on the parity memory of
// "EPROM2", "r" "8" "c" on the board's own firmware module ("BRD877"), else "r" "s" "c".
constexpr std::string_view configurationLetters(pgmtype::Key key) {
    switch (key) {
    case pgmtype::Key::EPROM2:
        return "rSc";
    case pgmtype::Key::BRD877:
        return "r8c";
    default:
        break;
    }
    return "rsc";
}

// True when a reply that did not come in full stopped before the 16 data bytes: the data is
// missing, rather than the end mark after the acknowledgement.
inline bool dataMissing(const Outcome& outcome) {
    return outcome.why == Why::PortLost || outcome.why == Why::BadCall ||
           (outcome.why == Why::TimedOut && outcome.awaited == kConfigBlockData);
}

} // namespace corvex::link
