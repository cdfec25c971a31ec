#pragma once
// Time for the program: pauses between board commands and monotonic time for time-outs.
// The program never reads the wall clock for a time-out, so midnight or a clock change
// cannot stretch or cut a wait. The local date and time are only written into logs.

#include "platform/WakeMargin.h"

#include <chrono>
#include <cstdint>
#include <ctime>
#include <functional>
#include <vector>

namespace corvex::platform {

using Micros = std::chrono::microseconds;

// A date and time of the local calendar, to the second.
struct LocalTime {
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;   // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const LocalTime&) const = default;
};

// A point of the system's wall clock in the local calendar (all zero when it has none).
LocalTime localTimeOf(std::time_t time);

class Clock {
public:
    virtual ~Clock() = default;
    // Pauses the caller for ms milliseconds (Win32 Sleep).
    void sleep(int ms) { sleepFor(std::chrono::milliseconds(ms > 0 ? ms : 0)); }
    // Pauses the caller for at least duration.
    virtual void sleepFor(Micros duration) = 0;
    // Monotonic time since an arbitrary origin. Not const: a virtual clock moves on every look.
    virtual Micros now() = 0;
    // Seconds since the origin, for the "elapsed is strictly greater than the bound" checks.
    double seconds() { return std::chrono::duration<double>(now()).count(); }
    // The local date and time now, for the lines of a log.
    virtual LocalTime localNow() = 0;
};

// The real monotonic clock. A pause sleeps to an absolute time, so a signal that wakes it early
// does not make it longer, a little before its deadline (WakeMargin.h), and waits out the
// rest awake: it never ends before its deadline and seldom much after it. How late the kernel
// may wake it is the thread's timer slack (TimerSlack.h).
class SystemClock final : public Clock {
public:
    void sleepFor(Micros duration) override;
    Micros now() override;
    LocalTime localNow() override;

private:
    WakeMargin margin_;
};

// A clock for tests: sleeping costs no real time and every look at the time moves it on by
// a small step, so a loop that polls a silent board reaches its time-out at once.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(Micros pollStep = Micros(100)) : step_(pollStep) {}
    void sleepFor(Micros duration) override;
    Micros now() override;
    // Moves time on without a poll; listeners see every move.
    void advance(Micros by);
    // Time as it stands, without moving it.
    Micros peek() const { return time_; }
    // The local date and time at virtual time 0 (2026/01/05 09:00:00 unless set); later
    // local times run on with the virtual time, to the whole second.
    void setLocalOrigin(LocalTime origin) { origin_ = origin; }
    LocalTime localNow() override;
    void setPollStep(Micros step) { step_ = step; }
    // Called after each move of the time, with the new time (an emulated board uses it to
    // release its delayed replies).
    void onAdvance(std::function<void(Micros)> listener);

private:
    Micros time_{0};
    Micros step_;
    LocalTime origin_{2026, 1, 5, 9, 0, 0};
    std::vector<std::function<void(Micros)>> listeners_;
};

} // namespace corvex::platform
