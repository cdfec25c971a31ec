#pragma once
// The Qt host's wait for the board: one blocking wait on the port and the window system
// together, and the pace at which the waits of an exchange run the window events.

#include "platform/Clock.h"
#include "platform/SerialPort.h"

#include <functional>

namespace corvex::gui {

// Runs a nested event loop until the port's descriptor is readable (input, or the device gone)
// or timeout has passed, then takes in what arrived. Window events run meanwhile; nothing
// wakes the loop otherwise. A port without a descriptor (a link inside the process) runs the
// pending events and lets the port block on its own.
void waitOnPort(platform::SerialPort& port, platform::Micros timeout);

// The waits of the program for its board. An exchange waits for the board thousands of
// times, a few milliseconds apart; running the window system's event loop for each would
// cost more than the wait itself. So the window events run at most once per kEventInterval:
// a wait within that time of the last run waits on the port's descriptor alone, up to the
// time the events are due again, which keeps the window drawn and answering. When they are
// due, the wait runs them and waits on the port again for an interval; only a board that has
// stayed quiet through a whole interval gets the window system's own wait (a nested event
// loop, costly to set up but woken by nothing else). DoEvents, which the program calls between
// exchanges (each unit of a stream, each progress step), keeps the same pace
// (runEventsWhenDue).
class PortWaits {
public:
    static constexpr platform::Micros kEventInterval{10'000};

    // now: the monotonic clock (the system's unless a test gives its own).
    explicit PortWaits(std::function<platform::Micros()> now = systemNow);

    // Returns when input came, the port failed, timeout has passed, or (earlier) the window
    // events are due again; the caller looks at the input and waits again as it needs.
    void wait(platform::SerialPort& port, platform::Micros timeout);

    // Runs the pending window events when they are due; returns at once otherwise.
    void runEventsWhenDue();

private:
    static platform::Micros systemNow();

    std::function<platform::Micros()> now_;
    // When the window events are to run again; none yet at first.
    platform::Micros eventsDue_{0};
    // The last wait that ran the window events found the board quiet for its whole interval.
    bool boardQuiet_ = false;
};

} // namespace corvex::gui
