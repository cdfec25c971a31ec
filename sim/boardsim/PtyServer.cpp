#include "sim/boardsim/PtyServer.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <pty.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <termios.h>
#include <unistd.h>

namespace corvex::sim::boardsim {

namespace {

// Bytes the program has not read yet are kept up to this size; beyond it the oldest go, as
// they would from a full receive buffer.
constexpr std::size_t kMaxUnsent = 1 << 16;
// The longest sleep while nothing is due, so that a board that drops a silent PC's exchange
// does so about on time.
constexpr Micros kMaxWait = std::chrono::milliseconds(50);
// A vanishing board lets the program read its last bytes first: the pty hands written bytes
// on to the slave side a little later, so it looks for unread ones only after a settling time,
// and waits for them at most the grace time.
constexpr Micros kHangUpSettle = std::chrono::milliseconds(100);
constexpr Micros kHangUpGrace = std::chrono::seconds(5);

Micros steadyNow() {
    return std::chrono::duration_cast<Micros>(std::chrono::steady_clock::now().time_since_epoch());
}

timespec timespecOf(Micros d) {
    return {static_cast<time_t>(d.count() / 1'000'000),
            static_cast<long>(d.count() % 1'000'000 * 1000)};
}

} // namespace

Pty::Pty() {
    termios raw{};
    cfmakeraw(&raw);
    cfsetispeed(&raw, B57600);
    cfsetospeed(&raw, B57600);
    char name[256] = {};
    if (openpty(&master_, &slave_, name, &raw, nullptr) != 0) {
        master_ = slave_ = -1;
        return;
    }
    path_ = name;
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    fcntl(slave_, F_SETFD, FD_CLOEXEC);
}

Pty::~Pty() {
    hangUp();
    if (slave_ >= 0)
        close(slave_);
}

int Pty::unread() const {
    int n = 0;
    return slave_ >= 0 && ioctl(slave_, FIONREAD, &n) == 0 ? n : 0;
}

void Pty::hangUp() {
    if (master_ >= 0)
        close(master_);
    master_ = -1;
}

StopSignals::StopSignals() {
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGUSR1);
    if (sigprocmask(SIG_BLOCK, &stops, nullptr) == 0)
        fd_ = signalfd(-1, &stops, SFD_CLOEXEC);
}

StopSignals::~StopSignals() {
    if (fd_ >= 0)
        close(fd_);
}

bool runInRealTime() {
    const sched_param priority{.sched_priority = 1};
    return sched_setscheduler(0, SCHED_FIFO, &priority) == 0;
}

void serve(Board& board, Pty& pty, const StopSignals& stop, Micros wakeAhead, Lateness& lateness,
           const std::function<void()>& swapChips) {
    // Bytes are due every few hundred microseconds on the wire: wake up when asked, not up to
    // the default timer slack of 50 us later.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    const Micros origin = steadyNow();
    const auto now = [&] { return steadyNow() - origin; };
    Bytes unsent;
    std::optional<Micros> goneAt;
    while (true) {
        const std::optional<Micros> due = board.nextOutputTime();
        const Micros wait =
            due ? std::clamp(*due - now() - wakeAhead, Micros(0), kMaxWait) : kMaxWait;
        pollfd fds[2] = {{pty.master(), POLLIN, 0}, {stop.fd(), POLLIN, 0}};
        if (!unsent.empty())
            fds[0].events |= POLLOUT;
        const timespec timeout = timespecOf(wait);
        const int ready = ppoll(fds, 2, &timeout, nullptr);
        if (ready < 0 && errno != EINTR)
            return;
        if (fds[1].revents & POLLIN) {
            signalfd_siginfo signal{};
            if (read(stop.fd(), &signal, sizeof signal) != sizeof signal ||
                signal.ssi_signo != SIGUSR1)
                return;
            swapChips();
        }
        if (fds[0].revents & POLLIN) {
            std::uint8_t buffer[4096];
            const ssize_t n = read(pty.master(), buffer, sizeof buffer);
            if (n > 0)
                board.receive(std::span<const std::uint8_t>(buffer, static_cast<std::size_t>(n)),
                              now());
        } else if (ready == 0 && due && *due - now() <= wakeAhead) {
            // Woken ahead of the board's next byte: its time is this close, wait it out awake.
            while (now() < *due) {
            }
        }
        const Micros sent = now();
        while (const auto next = board.nextOutputTime()) {
            if (*next > sent)
                break;
            const Bytes out = board.takeOutput(*next);
            if (out.empty())
                break;
            lateness.record(sent - *next, out.size());
            unsent.insert(unsent.end(), out.begin(), out.end());
        }
        const Bytes out = board.takeOutput(sent);
        unsent.insert(unsent.end(), out.begin(), out.end());
        if (unsent.size() > kMaxUnsent)
            unsent.erase(unsent.begin(), unsent.end() - kMaxUnsent);
        if (!unsent.empty()) {
            const ssize_t n = write(pty.master(), unsent.data(), unsent.size());
            if (n > 0)
                unsent.erase(unsent.begin(), unsent.begin() + n);
        }
        if (board.disconnected() && !board.nextOutputTime() && unsent.empty()) {
            if (!goneAt)
                goneAt = now();
            const Micros since = now() - *goneAt;
            if ((since > kHangUpSettle && pty.unread() == 0) || since > kHangUpGrace) {
                pty.hangUp();
                return;
            }
        }
    }
}

} // namespace corvex::sim::boardsim
