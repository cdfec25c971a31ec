#pragma once
// The CPU time this process has used so far, user and system, in seconds: what the program
// spends of a measured stretch of wall time.

#include <sys/resource.h>

namespace corvex::bench {

inline double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace corvex::bench
