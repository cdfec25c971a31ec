#include "platform/TimerSlack.h"

#include <sys/prctl.h>

namespace corvex::platform {

bool tightenTimerSlack() {
    constexpr unsigned long kSlackNanos = 1000;
    return prctl(PR_SET_TIMERSLACK, kSlackNanos, 0, 0, 0) == 0;
}

} // namespace corvex::platform
