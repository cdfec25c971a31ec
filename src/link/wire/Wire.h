#pragma once
// What the wire primitives work on: the board's port, the clock that paces and bounds every
// exchange, the window system whose events run while the program waits, and the link's shared
// values (Tx_Buffer, Rx_Buffer, Time_Start). App::wire() makes it for the main window's port;
// a test makes one without an App.

#include "forms/Host.h"
#include "link/wire/LinkState.h"
#include "platform/Clock.h"
#include "platform/SerialPort.h"

namespace corvex::link {

struct Wire {
    platform::SerialPort& port;
    platform::Clock& clock;
    forms::Host& events;
    LinkState& state;
};

} // namespace corvex::link
