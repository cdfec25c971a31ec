#pragma once
// The byte pipe under a serial port: a tty or pseudo-terminal in the program, an emulated
// board in process in the tests. SerialPort (MSComm's stand-in) keeps its own receive buffer
// on top of it.

#include "platform/Clock.h"
#include "platform/LineSettings.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace corvex::platform {

// Why a port could not be opened or stopped working. The windows show the original's
// messages for each kind.
enum class PortError {
    None,
    NoSuchDevice, // nothing at that path, or no path for that COM number
    NotSerial,    // something that is no serial port: /dev/null, a regular file, a folder
    NoPermission, // the user may not open it (not in the dialout group)
    InUse,        // another program holds it (the original's error 8005)
    BadSettings,  // a settings text such as "57600,n,8,1" that cannot be applied
    Vanished,     // the device went away while open (USB adapter pulled)
    NotOpen,      // used while closed
    Other,
};

class Transport {
public:
    virtual ~Transport() = default;
    // Sends every byte or reports why not.
    virtual PortError write(std::span<const std::uint8_t> bytes) = 0;
    // Appends the bytes that have arrived to out. With nothing waiting it blocks for at most
    // wait (0: does not block). A virtual-clock transport moves its clock instead of blocking.
    virtual PortError read(std::vector<std::uint8_t>& out, Micros wait) = 0;
    // A descriptor that becomes readable when input arrives or the device goes away, for a
    // window system that waits on it together with its own events; -1 when there is none (a
    // link inside the process, whose read moves its clock instead).
    virtual int waitHandle() const { return -1; }
    // How many bytes a wait waits for: a read with a wait, and a window system's wait on
    // waitHandle, wake once count bytes have come (or at their time-out, or when the device
    // goes away) instead of at the first one, so that a reply of known length costs one wake
    // and one read. A read without a wait still takes whatever has come. 1 wakes at any byte;
    // a link whose reads wake at any byte keeps that.
    virtual void setWakeCount(std::size_t count) { static_cast<void>(count); }
    virtual PortError setRts(bool on) = 0;
    // Applies speed, parity, data and stop bits. A link without a wire takes any settings.
    virtual PortError configure(const LineSettings&) { return PortError::None; }
    // Drops what the driver holds in either direction.
    virtual void discardInput() = 0;
    virtual void discardOutput() = 0;
};

} // namespace corvex::platform
