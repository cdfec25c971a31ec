#include "platform/WakeMargin.h"

#include <algorithm>

namespace corvex::platform {

void WakeMargin::woke(Micros late) {
    const Micros now = margin();
    const Micros next = late > now ? now + kStep : now - kStep;
    margin_.store(std::clamp(next, Micros(0), kMaxMargin).count(), std::memory_order_relaxed);
}

} // namespace corvex::platform
