#pragma once
// This machine's own pseudo-terminal round trip, the cost no program can go below: one thread
// sends a byte on the master side (at real-time priority where allowed, as boardsim runs) and
// waits for the answer, another waits on the slave side (as the program does) and sends the
// byte back at once; between round trips both sleep, as they do while the board programs a
// word. On a virtual machine each round trip wakes two sleeping threads and costs far more
// than the bytes' copy.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <pty.h>
#include <sched.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace corvex::bench {

struct RoundTrips {
    double meanMicros = 0;
    double medianMicros = 0;
};

inline RoundTrips ptyRoundTrips(int count, std::chrono::microseconds gap) {
    int master = -1;
    int slave = -1;
    termios raw{};
    cfmakeraw(&raw);
    if (openpty(&master, &slave, nullptr, &raw, nullptr) != 0)
        return {};
    std::thread echo([slave] {
        for (;;) {
            pollfd ready{slave, POLLIN, 0};
            if (poll(&ready, 1, -1) < 0)
                return;
            char byte = 0;
            if (read(slave, &byte, 1) != 1 || byte == 0)
                return;
            if (write(slave, &byte, 1) != 1)
                return;
        }
    });
    std::vector<double> times;
    std::thread sender([&] {
        const sched_param priority{.sched_priority = 1};
        pthread_setschedparam(pthread_self(), SCHED_FIFO, &priority);
        for (int k = 0; k < count; ++k) {
            std::this_thread::sleep_for(gap);
            const auto start = std::chrono::steady_clock::now();
            char byte = 'R';
            if (write(master, &byte, 1) != 1)
                break;
            pollfd ready{master, POLLIN, 0};
            if (poll(&ready, 1, 1000) != 1 || read(master, &byte, 1) != 1)
                break;
            times.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                    .count());
        }
        const char stop = 0;
        [[maybe_unused]] const auto stopped = write(master, &stop, 1);
    });
    sender.join();
    echo.join();
    close(master);
    close(slave);
    if (times.empty())
        return {};
    RoundTrips trips;
    for (const double t : times)
        trips.meanMicros += t;
    trips.meanMicros /= static_cast<double>(times.size());
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    trips.medianMicros = times[times.size() / 2];
    return trips;
}

} // namespace corvex::bench
