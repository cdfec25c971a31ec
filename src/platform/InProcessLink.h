#pragma once
// A serial link inside the process: the program's SerialPort on one end, an emulated board
// or a test's scripted peer on the other. There is no device and no thread; what the peer
// sends waits in the link until the port reads it, and what the port writes reaches the
// peer at once. With a clock, a read that would block sleeps on that clock instead, so a
// virtual clock moves on and an emulated board listening to it can release its replies.
//
// Like a tty, the link has one user at a time: a second open while an end is open is InUse.

#include "platform/Clock.h"
#include "platform/PortFactory.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace corvex::platform {

class InProcessLink {
public:
    // clock (optional) must outlive the link and every end opened from it.
    explicit InProcessLink(Clock* clock = nullptr);

    // The program's end.
    PortOpening open();
    // A factory that serves comNo from this link and knows no other number.
    PortFactory factory(int comNo);

    // The peer's side.
    void send(std::span<const std::uint8_t> bytes);
    void send(std::string_view text);
    // Everything the program has written since the last take.
    std::vector<std::uint8_t> takeReceived();
    // Called with each write of the program as it happens (an emulated board's input).
    // The handler may send at once; it must not hold a copy of the link (a cycle).
    void onReceive(std::function<void(std::span<const std::uint8_t>)> handler);
    bool rts() const;
    const LineSettings& settings() const;
    bool isOpen() const;
    // The device goes away: the open end reports Vanished, later opens NoSuchDevice.
    void disconnect();

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace corvex::platform
