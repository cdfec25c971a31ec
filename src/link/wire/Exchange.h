#pragma once
// The exchange language. Every exchange with the board is one row of data and one `run`
// (ExchangeRun.h) carries it out on the wire primitives: how the exchange opens, its command
// letters, its parameter fields, the form of the board's answer and how the program releases
// it, how long the program waits, and whether the reply closes with the end mark "@". A device
// family writes its exchanges as rows and interprets the bytes that come back; it never loops
// on the port. The texts the user sees are not in a row: the family that runs it owns them.
//
//   inline constexpr link::Exchange kDeviceId{       // 8 words of configuration memory
//       .letters = "rsc",
//       .fields = {link::Field::fixed(0x00), link::Field::fixed(0x08)},
//       .reply = link::ReplyForm::Bytes,
//       .length = link::Count::fixed(17),
//       .ack = link::AckPolicy::onceAt(16),
//       .bound = link::Bound::total(10s),
//       .endMark = true,
//   };

#include "link/wire/WireBound.h"
#include "link/wire/WireReceive.h"
#include "link/wire/WireSend.h"
#include "link/wire/WireStream.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace corvex::link {

// A number taken from the call: factor times argument `arg`, plus offset; offset alone when
// the row names no argument.
struct Count {
    int arg = -1;
    std::size_t factor = 1;
    std::size_t offset = 0;

    static constexpr Count fixed(std::size_t n) { return {-1, 1, n}; }
    static constexpr Count of(int arg, std::size_t factor = 1, std::size_t offset = 0) {
        return {arg, factor, offset};
    }
};

// One parameter: a fixed value or an argument of the call, 1 to 4 bytes, most significant
// first. Each byte is its own output followed by the pause, unless the field goes out in one
// write (the PIC18 erase values), which the pause follows once.
struct Field {
    enum class Source : std::uint8_t { Unused, Fixed, Argument };
    Source source = Source::Unused;
    std::uint8_t width = 1;
    // Fixed: the value sent. Argument: the index of the call's argument.
    std::uint32_t value = 0;
    bool oneWrite = false;
    std::uint8_t pauseMs = 1;

    static constexpr Field fixed(std::uint32_t value, std::uint8_t width = 1) {
        return {Source::Fixed, width, value};
    }
    static constexpr Field arg(std::uint32_t index, std::uint8_t width = 1) {
        return {Source::Argument, width, index};
    }
    constexpr Field inOneWrite() const {
        Field field = *this;
        field.oneWrite = true;
        return field;
    }
    constexpr Field pause(std::uint8_t ms) const {
        Field field = *this;
        field.pauseMs = ms;
        return field;
    }
};

inline constexpr std::size_t kMaxFields = 6;

// What the board sends back.
enum class ReplyForm : std::uint8_t {
    // Nothing: the exchange only sends.
    None,
    // `length` bytes, released with "@" as `ack` says, read in one piece once all are there;
    // with `endMark` the last of them must be "@". With AckPolicy::chunks (or
    // chunksKeepingRest) the reply comes as `length` data bytes in chunks of ack.step, each
    // taken alone; with `endMark` the byte after the last chunk must be "@".
    Bytes,
    // A request-paced write of `length` units of `unitSize` bytes that the call gives, read
    // by `requests`, closed by the board's "@".
    Stream,
};

struct Exchange {
    Opening opening{};
    std::string_view letters{};
    // The pause after the last letter (the others always have 1 ms): 0 or 5 ms before an
    // erase code or value.
    std::uint8_t lastLetterPauseMs = 1;
    std::array<Field, kMaxFields> fields{};
    ReplyForm reply = ReplyForm::None;
    Count length{};
    AckPolicy ack{};
    // The wait for the reply, for a chunk, or for each request of a stream.
    Bound bound = kSingleReply;
    bool endMark = false;
    // A reply the board works on for long in silence: the wait also looks at the input this
    // often (0: only when a byte arrives), so that the progress hook can show the time taken.
    std::uint16_t lookEveryMs = 0;
    // Streams.
    std::uint8_t unitSize = 2;
    RequestRule requests = RequestRule::RequestOnly;
    std::uint8_t unitPauseMs = 0;
    // A timed stream's pause before each unit.
    std::uint8_t unitLeadPauseMs = 0;
    Bound endBound = kSingleReply;
    // The pause before a stream's closing reply is read (0: read at its first byte).
    std::uint8_t endPauseMs = 0;
};

// The same row with another bound (a retry that waits less, say).
constexpr Exchange withBound(Exchange row, Bound bound) {
    row.bound = bound;
    return row;
}

} // namespace corvex::link
