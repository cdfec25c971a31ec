#pragma once
// The transport of a real serial device or pseudo-terminal, through termios.
//
// The device is opened for this program alone: flock(LOCK_EX) keeps out every program that
// locks its ports the same way (and a second port of our own), TIOCEXCL keeps out every
// other opener without root rights; either way the second opener gets InUse. The line runs
// raw, without flow control, DTR low as the Windows port control leaves it, RTS as the
// caller says. Reads never block longer than asked; a hang-up, EIO or ENXIO after the open
// (adapter pulled, far end of a pty closed) is Vanished.
//
// A USB serial adapter holds received bytes for its latency timer (16 ms by default) before it
// hands them on. The board answers every request of a paced stream with one byte, so the open
// asks the driver for low latency where it has that setting; without it a stream of 8K words
// would wait minutes for the timer alone.

#include "platform/PortFactory.h"
#include "platform/Transport.h"

#include <string>
#include <termios.h>

namespace corvex::platform {

// Puts speed, data bits, parity and stop bits into line; a speed without a termios code is
// BadSettings and leaves line untouched.
PortError setLineSettings(termios& line, const LineSettings& settings);

class TtyTransport final : public Transport {
public:
    // Opens and locks the device at path. Errors: NoSuchDevice (nothing there, or not a
    // terminal), NoPermission, InUse, Other.
    static PortOpening open(const std::string& path);

    // Only open() can make one: the fd must be locked and set up first.
    class Key {
        friend TtyTransport;
        Key() = default;
    };
    TtyTransport(Key, int fd) : fd_(fd) {}
    ~TtyTransport() override;
    TtyTransport(const TtyTransport&) = delete;
    TtyTransport& operator=(const TtyTransport&) = delete;

    PortError write(std::span<const std::uint8_t> bytes) override;
    PortError read(std::vector<std::uint8_t>& out, Micros wait) override;
    int waitHandle() const override { return fd_; }
    // The terminal's VMIN (at most 255): a poll on the terminal finds input only once that
    // many bytes wait, since VTIME stays 0. Set only when it changes.
    void setWakeCount(std::size_t count) override;
    // On a pseudo-terminal, which has no modem lines, this does nothing.
    PortError setRts(bool on) override;
    // A speed the driver does not know is BadSettings.
    PortError configure(const LineSettings& settings) override;
    void discardInput() override;
    void discardOutput() override;

private:
    // Reads what the driver holds, without blocking: one read, unless it filled its buffer.
    PortError drain(std::vector<std::uint8_t>& out);

    int fd_;
    // VMIN as the open set it.
    std::size_t wakeCount_ = 1;
    // Set only once we hold the lock, so that a failed open never clears another's TIOCEXCL.
    bool exclusive_ = false;
};

} // namespace corvex::platform
