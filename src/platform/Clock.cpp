#include "platform/Clock.h"

#include <cerrno>
#include <ctime>

namespace corvex::platform {

namespace {

timespec monotonicNow() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t;
}

timespec plus(timespec t, Micros duration) {
    constexpr long kNanosPerSecond = 1'000'000'000;
    const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(duration).count();
    t.tv_sec += static_cast<time_t>(nanos / kNanosPerSecond);
    t.tv_nsec += static_cast<long>(nanos % kNanosPerSecond);
    if (t.tv_nsec >= kNanosPerSecond) {
        t.tv_nsec -= kNanosPerSecond;
        ++t.tv_sec;
    }
    return t;
}

} // namespace

void SystemClock::sleepFor(Micros duration) {
    if (duration <= Micros(0))
        return;
    const timespec deadline = plus(monotonicNow(), duration);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
}

Micros SystemClock::now() {
    // steady_clock is CLOCK_MONOTONIC on Linux, the clock the pauses sleep on.
    return std::chrono::duration_cast<Micros>(std::chrono::steady_clock::now().time_since_epoch());
}

LocalTime localTimeOf(std::time_t time) {
    std::tm local{};
    if (localtime_r(&time, &local) == nullptr)
        return {};
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
}

LocalTime SystemClock::localNow() {
    return localTimeOf(std::time(nullptr));
}

void VirtualClock::sleepFor(Micros duration) {
    advance(duration > Micros(0) ? duration : Micros(0));
}

Micros VirtualClock::now() {
    advance(step_);
    return time_;
}

LocalTime VirtualClock::localNow() {
    namespace c = std::chrono;
    const c::sys_days originDay =
        c::year_month_day(c::year(origin_.year), c::month(static_cast<unsigned>(origin_.month)),
                          c::day(static_cast<unsigned>(origin_.day)));
    const c::sys_seconds at = originDay + c::hours(origin_.hour) + c::minutes(origin_.minute) +
                              c::seconds(origin_.second) + c::duration_cast<c::seconds>(time_);
    const c::sys_days dayOf = c::floor<c::days>(at);
    const c::year_month_day date(dayOf);
    const c::hh_mm_ss<c::seconds> time(at - dayOf);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

void VirtualClock::advance(Micros by) {
    time_ += by;
    for (auto& listener : listeners_)
        listener(time_);
}

void VirtualClock::onAdvance(std::function<void(Micros)> listener) {
    listeners_.push_back(std::move(listener));
}

} // namespace corvex::platform
