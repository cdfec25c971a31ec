#pragma once
// What the program spends of a measured stretch of wall time: the CPU time of the process, the
// times its calling thread went to sleep and was woken again, and its read and write calls.
// The counts do not depend on how busy the machine is, unlike the times.

#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace corvex::bench {

inline double secondsOf(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

// The CPU time this process has used so far, user and system, in seconds.
inline double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
}

// How often the calling thread has blocked (and so been woken) so far.
inline long threadWakeUps() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

// The read and write calls of this process so far (the kernel's count, all descriptors).
struct SystemCalls {
    std::size_t reads = 0;
    std::size_t writes = 0;
};

inline SystemCalls systemCalls() {
    SystemCalls calls;
    std::ifstream io("/proc/self/io");
    for (std::string name; io >> name;) {
        std::size_t value = 0;
        io >> value;
        if (name == "syscr:")
            calls.reads = value;
        else if (name == "syscw:")
            calls.writes = value;
    }
    return calls;
}

// The load average over the last minute (how busy the machine was), or -1.
inline double loadAverage() {
    double load[1] = {-1};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

} // namespace corvex::bench
