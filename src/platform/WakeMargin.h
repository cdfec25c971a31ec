#pragma once
// How early a pause asks to be woken so that it ends on time. A sleeping thread wakes some tens
// of microseconds after its deadline (the kernel's timer and the scheduler, more in a virtual
// machine), so a pause of 1 ms ends about 1.04 ms after it began; over the thousands of pauses
// of a programming run that adds up. A pause therefore sleeps until its deadline less this
// margin and waits out the rest awake. The margin follows the median of how late the thread
// has woken: half of the wakes then come a few microseconds early (the rest is spent awake,
// which costs a few microseconds of CPU), the other half that much late.

#include <atomic>
#include <chrono>

namespace corvex::platform {

class WakeMargin {
public:
    using Micros = std::chrono::microseconds;

    // The margin never grows beyond this: a busy machine, whose wakes come late by far more,
    // must not make the pauses spend long awake.
    static constexpr Micros kMaxMargin{200};
    // How far the margin moves on each wake.
    static constexpr Micros kStep{2};

    // A wake came late by this much after the time asked for: the margin moves one step
    // towards it, and so towards the median lateness.
    void woke(Micros late);
    Micros margin() const { return Micros(margin_.load(std::memory_order_relaxed)); }

private:
    std::atomic<Micros::rep> margin_{0};
};

} // namespace corvex::platform
