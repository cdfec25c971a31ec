#pragma once
// A PIC18 programming run that a fault stops: where it stopped is on the status line and in
// its one log line, nothing after it reaches the board, only a run past the erase is counted,
// no box is shown and the port is released.

#include "support/Pic18Bench.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace corvex::test {

struct RunStop {
    sim::Fault fault;
    std::string_view status;  // the status line where the run stopped
    std::int32_t runs;        // Pgm_Count after it
    std::string_view notSent; // a command that must not reach the board
};

// Runs `program` on device's chip with the image of fillPic18Image and the fault of stop.
inline void expectRunStops(const std::string& device, const RunStop& stop,
                           const std::function<void(App&)>& program) {
    Pic18Bench bench(device);
    App& app = bench.app();
    fillPic18Image(app);
    bench.board().inject(stop.fault);
    program(app);
    EXPECT_EQ(bench.status(), std::string(stop.status) + " ");
    EXPECT_EQ(app.run.counters.Pgm_Count, stop.runs) << stop.status;
    EXPECT_EQ(app.run.counters.Pass_Count + app.run.counters.Error_Count, 0) << stop.status;
    EXPECT_EQ(bench.transcript().find(stop.notSent), std::string::npos) << stop.status;
    const auto log = bench.logLines();
    ASSERT_EQ(log.size(), 1u) << stop.status;
    EXPECT_TRUE(log[0].starts_with(std::string(stop.status) + "  " + device + "  ID:")) << log[0];
    EXPECT_TRUE(bench.host().boxes.empty()) << stop.status;
    EXPECT_FALSE(app.link.MSCom.PortOpen()) << stop.status;
}

} // namespace corvex::test
