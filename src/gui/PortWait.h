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
// cost more than the wait itself, and window events run while the board's answer is due
// (repainting the window, say) delay the program's answer to it. So the window events run at
// most once per kEventInterval, and preferably just after the program has answered the board,
// when the board is busy with the answer: DoEvents, which the program calls between
// exchanges (each unit of a stream, each progress step, each rest of a wait while the wire
// carries the bytes still to come), runs them when they are due (runEventsWhenDue). A wait on
// the port looks at the port's descriptor alone until an interval after the events fell due,
// so that the board's answer, which may come at any moment, is taken first; a wait that is
// still going then gets the window system's own wait (a nested event loop, costly to set up
// but woken by the board, a window event or the deadline), which runs the events. So the
// window is drawn and answers at least every two intervals, whatever the board does. An
// interval of 20 ms draws the progress at 50 frames a second, as smooth as a screen shows it,
// and answers a click within 40 ms, quicker than a user notices; each event run costs the
// window system's own loop and a repaint, so a shorter interval only spends CPU.
class PortWaits {
public:
    static constexpr platform::Micros kEventInterval{20'000};

    // now: the monotonic clock (the system's unless a test gives its own).
    explicit PortWaits(std::function<platform::Micros()> now = systemNow);

    // Returns when input came, the port failed, timeout has passed, or (earlier) the wait on the
    // port alone has run an interval past the window events' due time; the caller looks at the
    // input and waits again as it needs.
    void wait(platform::SerialPort& port, platform::Micros timeout);

    // Events due this long and still put off run whatever the room.
    static constexpr platform::Micros kLongestPostponement{4 * kEventInterval};
    // No bound on the time the events may take.
    static constexpr platform::Micros kAnyRoom = platform::Micros::max();

    // Runs the pending window events when they are due; returns at once otherwise. room is how
    // long the program has before it must look at the board again (a pause before its answer,
    // a rest while the wire brings a reply): the events are put off while they have lately
    // taken longer than that (a repaint in a pause of 1 ms would make the answer late), and
    // run at the next call with room enough, or after the program's next answer, or when
    // they have been put off kLongestPostponement.
    void runEventsWhenDue(platform::Micros room = kAnyRoom);

private:
    static platform::Micros systemNow();

    std::function<platform::Micros()> now_;
    // When the window events are to run again; none yet at first.
    platform::Micros eventsDue_{0};
    // How long the window events have lately taken to run: the longest recent run, of which
    // each run forgets an eighth.
    platform::Micros cost_{0};
};

} // namespace corvex::gui
