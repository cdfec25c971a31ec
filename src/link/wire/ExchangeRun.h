#pragma once
// Carrying out one row of the exchange language (Exchange.h): open, send the letters and
// fields, then wait for and read the board's answer in the row's form. The outcome holds the
// step's result text, the bytes that came back and, after a time-out, what was awaited.

#include "link/wire/Exchange.h"
#include "link/wire/Wire.h"
#include "link/wire/WireSend.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvex::link {

// The values a row's fields and counts take from the call, in order.
class Args {
public:
    static constexpr std::size_t kMax = 4;

    Args() = default;
    // More than kMax values is a call that fits no row: run refuses it.
    Args(std::initializer_list<std::uint32_t> values);

    std::size_t size() const { return size_; }
    std::uint32_t operator[](std::size_t i) const { return i < kMax ? values_[i] : 0; }

private:
    std::array<std::uint32_t, kMax> values_{};
    std::size_t size_ = 0;
};

// What a run takes besides its row.
struct Call {
    Args args = {};
    // The mode letter that opens the exchange where its row's opening sends one: the selected
    // device's (modeLetter of its power-up order), or the letter a family always opens with.
    char mode = kModeVdd;
    // A stream's units, unitSize bytes each, in the order they go out.
    std::span<const std::uint8_t> units = {};
    // Progress: the reply's bytes so far, or the index of the stream unit that has just gone out.
    std::function<void(std::size_t)> progress = {};
};

enum class Why {
    Done,
    TimedOut,   // the board did not send what was awaited within the bound
    NoEndMark,  // the reply's end mark, or a stream's closing byte, is not "@"
    Aborted,    // the board gave up in place of a stream request
    Failed,     // the board reported a failed write in place of a stream request
    Unexpected, // bytes of none of the stream's forms in place of a request: it stopped there
    PortLost,   // the port failed or went away, on output or input
    BadCall,    // the call does not fit the row (an argument or units missing): nothing was sent
};

struct Outcome {
    // "OK"; "ER" when the answer did not come in time or lacked its end mark, or the port
    // failed; "NG" when the board aborted a stream, reported a failed write or answered a
    // request with bytes of none of the stream's forms. A family whose step reports a case
    // otherwise maps `why` itself.
    std::string result;
    // The reply as read (also Rx_Buffer); the chunks taken so far; for a stream the bytes
    // read at its last request or its closing reply. Empty after a reply's time-out: what had
    // arrived is not read.
    std::vector<std::uint8_t> bytes;
    // After a time-out: for a reply, how many bytes the wait was for (the chunks so far and
    // the chunk awaited, or the count of an acknowledgement still to be sent); for a stream,
    // the unit whose request did not come, or the unit count for its closing byte.
    std::size_t awaited = 0;
    Why why = Why::Done;

    bool ok() const { return why == Why::Done; }
};

// The result text of why.
std::string resultText(Why why);

// Carries out row on wire.
Outcome run(const Wire& wire, const Exchange& row, const Call& call = {});

} // namespace corvex::link
