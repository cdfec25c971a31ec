#pragma once
// The Qt host's wait for the board: one blocking wait on the port and the window system
// together.

#include "platform/Clock.h"
#include "platform/SerialPort.h"

namespace corvex::gui {

// Runs a nested event loop until the port's descriptor is readable (input, or the device gone)
// or timeout has passed. Window events run meanwhile; nothing wakes the loop otherwise. A
// port without a descriptor (a link inside the process) runs the pending events and lets the
// port block on its own.
void waitOnPort(platform::SerialPort& port, platform::Micros timeout);

} // namespace corvex::gui
