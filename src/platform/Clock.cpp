#include "platform/Clock.h"

#include <thread>

namespace corvex::platform {

void SystemClock::sleep(int ms) {
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

Micros SystemClock::now() {
    return std::chrono::duration_cast<Micros>(std::chrono::steady_clock::now().time_since_epoch());
}

void VirtualClock::sleep(int ms) {
    advance(Micros(ms > 0 ? ms * 1000LL : 0));
}

Micros VirtualClock::now() {
    advance(step_);
    return time_;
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
