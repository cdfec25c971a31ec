#include "platform/TtyTransport.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <linux/serial.h>
#include <optional>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#include <utility>

namespace corvex::platform {

namespace {

// How long a write may wait for the driver to take more bytes before it gives up: far more
// than a full driver buffer needs at the slowest speed the board uses.
constexpr int WriteStallMs = 2000;
// One read takes at most this much, so a flooding peer cannot hold the caller.
constexpr std::size_t MaxDrainBytes = 64 * 1024;

PortError openError(int error) {
    switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case ENOTDIR:
        return PortError::NoSuchDevice;
    case EISDIR:
        return PortError::NotSerial;
    case EACCES:
    case EPERM:
    case EROFS:
        return PortError::NoPermission;
    case EBUSY:
        return PortError::InUse;
    default:
        return PortError::Other;
    }
}

// Errors that mean the device is no longer there.
PortError failure(int error) {
    switch (error) {
    case EIO:
    case ENXIO:
    case ENODEV:
    case EPIPE:
    case EBADF:
        return PortError::Vanished;
    default:
        return PortError::Other;
    }
}

std::optional<speed_t> speedCode(int speed) {
    static constexpr std::array<std::pair<int, speed_t>, 30> codes{{
        {50, B50},           {75, B75},           {110, B110},         {134, B134},
        {150, B150},         {200, B200},         {300, B300},         {600, B600},
        {1200, B1200},       {1800, B1800},       {2400, B2400},       {4800, B4800},
        {9600, B9600},       {19200, B19200},     {38400, B38400},     {57600, B57600},
        {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
        {576000, B576000},   {921600, B921600},   {1000000, B1000000}, {1152000, B1152000},
        {1500000, B1500000}, {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000},
        {3500000, B3500000}, {4000000, B4000000},
    }};
    for (const auto& [bits, code] : codes)
        if (bits == speed)
            return code;
    return std::nullopt;
}

tcflag_t dataBitsFlag(int dataBits) {
    switch (dataBits) {
    case 5:
        return CS5;
    case 6:
        return CS6;
    case 7:
        return CS7;
    default:
        return CS8;
    }
}

tcflag_t parityFlags(Parity parity) {
    switch (parity) {
    case Parity::Even:
        return PARENB;
    case Parity::Odd:
        return PARENB | PARODD;
    case Parity::Mark:
        return PARENB | CMSPAR | PARODD;
    case Parity::Space:
        return PARENB | CMSPAR;
    case Parity::None:
        break;
    }
    return 0;
}

// Raw bytes both ways, no flow control, no modem-line hang-up handling; a read of an idle
// line is EAGAIN (the descriptor does not block, whatever VMIN says), so a read of 0 bytes can
// only mean a hang-up.
// Low latency for drivers that have the setting (USB serial adapters, most UARTs). A pty or
// a driver without it answers ENOTTY or EINVAL; the port works the same, only slower to hand
// on short replies.
void askForLowLatency(int fd) {
    serial_struct serial{};
    if (ioctl(fd, TIOCGSERIAL, &serial) != 0 || (serial.flags & ASYNC_LOW_LATENCY) != 0)
        return;
    serial.flags |= ASYNC_LOW_LATENCY;
    ioctl(fd, TIOCSSERIAL, &serial);
}

timespec asTimespec(Micros wait) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait);
    return {static_cast<time_t>(seconds.count()),
            static_cast<long>(
                std::chrono::duration_cast<std::chrono::nanoseconds>(wait - seconds).count())};
}

void makeRaw(termios& line) {
    cfmakeraw(&line);
    line.c_cflag |= CLOCAL | CREAD;
    line.c_cflag &= ~CRTSCTS;
    line.c_iflag &= ~(IXON | IXOFF | IXANY);
    line.c_cc[VMIN] = 1;
    line.c_cc[VTIME] = 0;
}

} // namespace

PortOpening TtyTransport::open(const std::string& path) {
    if (path.empty())
        return {nullptr, PortError::NoSuchDevice};
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {nullptr, openError(errno)};
    // Owned from here on: every early return closes it.
    auto tty = std::make_unique<TtyTransport>(Key(), fd);

    struct stat status {};
    termios line{};
    if (fstat(fd, &status) != 0)
        return {nullptr, PortError::Other};
    if (!S_ISCHR(status.st_mode) || tcgetattr(fd, &line) != 0)
        return {nullptr, PortError::NotSerial};
    // The lock comes before TIOCEXCL so that a port held by someone else is left untouched.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0)
        return {nullptr, errno == EWOULDBLOCK ? PortError::InUse : PortError::Other};
    tty->exclusive_ = ioctl(fd, TIOCEXCL) == 0;

    makeRaw(line);
    if (tcsetattr(fd, TCSANOW, &line) != 0)
        return {nullptr, failure(errno)};
    // The Windows port control keeps DTR low unless asked; the board is used to that. A pty
    // has no modem lines and refuses, which is fine.
    const int dtr = TIOCM_DTR;
    ioctl(fd, TIOCMBIC, &dtr);
    askForLowLatency(fd);
    return {std::move(tty), PortError::None};
}

TtyTransport::~TtyTransport() {
    if (exclusive_)
        ioctl(fd_, TIOCNXCL);
    ::close(fd_);
}

PortError TtyTransport::write(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const auto written = ::write(fd_, bytes.data(), bytes.size());
        if (written > 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(written));
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return failure(errno);
        pollfd ready{fd_, POLLOUT, 0};
        const int count = poll(&ready, 1, WriteStallMs);
        if (count == 0)
            return PortError::Other;
        if (count < 0 && errno != EINTR)
            return PortError::Other;
        if (ready.revents & (POLLHUP | POLLERR | POLLNVAL))
            return PortError::Vanished;
    }
    return PortError::None;
}

PortError TtyTransport::drain(std::vector<std::uint8_t>& out) {
    std::array<std::uint8_t, 4096> chunk;
    for (std::size_t taken = 0; taken < MaxDrainBytes;) {
        const auto count = ::read(fd_, chunk.data(), chunk.size());
        if (count > 0) {
            out.insert(out.end(), chunk.begin(), chunk.begin() + count);
            taken += static_cast<std::size_t>(count);
            // A read gives everything the driver holds up to its size: one that did not fill
            // the chunk has emptied the driver, and another now would find nothing.
            if (static_cast<std::size_t>(count) < chunk.size())
                break;
        } else if (count == 0) {
            return PortError::Vanished;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            break;
        } else if (errno != EINTR) {
            return failure(errno);
        }
    }
    return PortError::None;
}

PortError TtyTransport::read(std::vector<std::uint8_t>& out, Micros wait) {
    if (wait <= Micros(0))
        return drain(out);
    // The driver wakes the wait when input comes (at once when some is waiting already); then
    // one read takes it all.
    pollfd ready{fd_, POLLIN, 0};
    const timespec timeout = asTimespec(wait);
    const int count = ppoll(&ready, 1, &timeout, nullptr);
    if (count <= 0)
        return count == 0 || errno == EINTR ? PortError::None : PortError::Other;
    const auto before = out.size();
    if (const auto error = drain(out); error != PortError::None)
        return error;
    if (out.size() == before && (ready.revents & (POLLHUP | POLLERR | POLLNVAL)))
        return PortError::Vanished;
    return PortError::None;
}

void TtyTransport::setWakeCount(std::size_t count) {
    const std::size_t minimum = std::clamp<std::size_t>(count, 1, 255);
    if (minimum == wakeCount_)
        return;
    termios line{};
    if (tcgetattr(fd_, &line) != 0)
        return;
    line.c_cc[VMIN] = static_cast<cc_t>(minimum);
    // A terminal that refuses keeps waking at its old count: the waits look again then.
    if (tcsetattr(fd_, TCSANOW, &line) == 0)
        wakeCount_ = minimum;
}

PortError TtyTransport::setRts(bool on) {
    const int rts = TIOCM_RTS;
    if (ioctl(fd_, on ? TIOCMBIS : TIOCMBIC, &rts) == 0)
        return PortError::None;
    // A pty has no modem lines (ENOTTY, EINVAL): nothing to drive there.
    return failure(errno) == PortError::Vanished ? PortError::Vanished : PortError::None;
}

PortError setLineSettings(termios& line, const LineSettings& settings) {
    const auto speed = speedCode(settings.speed);
    if (!speed || settings.dataBits < 5 || settings.dataBits > 8)
        return PortError::BadSettings;
    cfsetispeed(&line, *speed);
    cfsetospeed(&line, *speed);
    line.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB);
    line.c_cflag |= dataBitsFlag(settings.dataBits) | parityFlags(settings.parity);
    // The UART sends 1.5 stop bits for CSTOPB with 5 data bits.
    if (settings.stopBits != StopBits::One)
        line.c_cflag |= CSTOPB;
    return PortError::None;
}

PortError TtyTransport::configure(const LineSettings& settings) {
    termios line{};
    if (tcgetattr(fd_, &line) != 0)
        return failure(errno);
    if (const auto error = setLineSettings(line, settings); error != PortError::None)
        return error;
    if (tcsetattr(fd_, TCSANOW, &line) != 0)
        return errno == EINVAL ? PortError::BadSettings : failure(errno);
    return PortError::None;
}

void TtyTransport::discardInput() {
    tcflush(fd_, TCIFLUSH);
}

void TtyTransport::discardOutput() {
    tcflush(fd_, TCOFLUSH);
}

} // namespace corvex::platform
