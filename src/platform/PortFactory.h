#pragma once
// How a serial port gets the transport behind its COM number. The App holds one factory
// (Platform::ports): the program's maps the number to a device path and opens the tty there;
// a test's hands out the end of an in-process link joined to an emulated board, so the same
// SerialPort code runs in both.

#include "platform/ComPortMap.h"
#include "platform/Transport.h"

#include <functional>
#include <memory>

namespace corvex::platform {

// The result of opening: a transport, or no transport and the reason.
struct PortOpening {
    std::unique_ptr<Transport> transport;
    PortError error = PortError::None;
};

// Opens the transport behind COM comNo. Called on each open of the port.
using PortFactory = std::function<PortOpening(int comNo)>;

// The program's factory: COM n through map (resolved at each open, so a changed setting or
// a newly plugged adapter counts), then the tty at that path. A number with no path is
// NoSuchDevice.
PortFactory ttyPortFactory(ComPortMap map);

} // namespace corvex::platform
