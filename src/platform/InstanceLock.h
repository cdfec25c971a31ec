#pragma once
// The test whether another copy of the program runs (App.PrevInstance of the original): an
// exclusive flock on a lock file in the runtime folder. The kernel drops the lock when the
// holder ends in any way, a crash included, so a stale lock file never blocks a start.

#include "platform/UniqueFd.h"

#include <string>

namespace corvex::platform {

class InstanceLock {
public:
    enum class State {
        Held,          // this copy holds the lock until the object goes
        HeldByAnother, // another copy of the program runs
        Failed,        // no lock could be taken (see error); whether another copy runs is unknown
    };

    // Takes <folder>/corvex-writer.lock without waiting. A missing folder is made (mode 0700);
    // a folder that is not a real folder owned by this user alone is refused, so that another
    // user cannot hold or redirect the lock (the fallback folder lives in /tmp).
    static InstanceLock acquire(const std::string& folder);

    State state() const { return state_; }
    bool held() const { return state_ == State::Held; }
    const std::string& error() const { return error_; }

private:
    InstanceLock(State state, std::string error, UniqueFd fd = {})
        : fd_(std::move(fd)), state_(state), error_(std::move(error)) {}

    UniqueFd fd_;
    State state_;
    std::string error_;
};

} // namespace corvex::platform
