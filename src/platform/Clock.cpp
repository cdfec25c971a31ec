#include "platform/Clock.h"

#include <cerrno>
#include <ctime>

namespace corvex::platform {

namespace {

using Nanos = std::chrono::nanoseconds;

Nanos monotonicNow() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::chrono::seconds(t.tv_sec) + Nanos(t.tv_nsec);
}

timespec timespecOf(Nanos t) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(t);
    return {static_cast<time_t>(seconds.count()), static_cast<long>((t - seconds).count())};
}

} // namespace

void SystemClock::sleepFor(Micros duration) {
    if (duration <= Micros(0))
        return;
    const Nanos deadline = monotonicNow() + duration;
    const Nanos wakeAt = deadline - margin_.margin();
    if (wakeAt > monotonicNow()) {
        const timespec asked = timespecOf(wakeAt);
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &asked, nullptr) == EINTR) {
        }
        margin_.woke(std::chrono::duration_cast<Micros>(monotonicNow() - wakeAt));
    }
    while (monotonicNow() < deadline) {
    }
}

Micros SystemClock::now() {
    // The clock the pauses sleep on.
    return std::chrono::duration_cast<Micros>(monotonicNow());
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
