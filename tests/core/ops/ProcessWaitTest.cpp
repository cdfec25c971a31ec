/*
 * Checks Vb_common::Process_Wait, which polls a started tool until it ends or a bound in seconds
 * passes. The test uses a fake process runner and the app's virtual clock. runningPolls sets how
 * many polls report the tool still running, with -1 meaning for ever, and endStatus sets what it
 * ends with. now reads the virtual clock so each test can measure the time a wait took.
 */
#include "core/ops/ProcessWait.h"

#include "support/FakeProcessRunner.h"
#include "support/TestApp.h"

#include "forms/TestHost.h"

#include <gtest/gtest.h>

using namespace corvex;
using platform::ProcessStatus;

namespace {

struct ProcessWaitFixture : testing::Test {
    std::unique_ptr<App> app = test::makeTestApp();
    test::FakeProcessRunner runner;

    std::unique_ptr<platform::Process> startTool() {
        auto started = runner.start({"gpasm", "blink.asm"});
        EXPECT_TRUE(started.process);
        return std::move(started.process);
    }
    auto& host() { return static_cast<forms::TestHost&>(app->host()); }
    // Divides the clock's count by 1e6 so the tests compare whole seconds.
    double now() { return static_cast<platform::VirtualClock&>(app->clock()).peek().count() / 1e6; }
};

} // namespace

TEST_F(ProcessWaitFixture, ReturnsWhenTheToolEndsWithItsExitCode) {
    runner.runningPolls = 5;
    runner.endStatus = {ProcessStatus::State::Exited, 2};
    auto tool = startTool();
    const auto result = Vb_common::Process_Wait(*app, *tool);
    EXPECT_FALSE(result.timedOut);
    EXPECT_TRUE(result.status.exitedWith(2));
    // Five polls see it running and one sees it end; each running poll is followed by one
    // DoEvents.
    EXPECT_EQ(runner.records()[0]->polls, 6);
    EXPECT_EQ(host().doEventsCount, 5); // the window stays alive while it waits
    EXPECT_LT(now(), 1.0);
}

TEST_F(ProcessWaitFixture, AToolThatEndedAlreadyReturnsAtOnce) {
    auto tool = startTool();
    const auto result = Vb_common::Process_Wait(*app, *tool);
    EXPECT_FALSE(result.timedOut);
    EXPECT_TRUE(result.status.exitedWith(0));
    EXPECT_EQ(host().doEventsCount, 0);
}

// Without a bound argument the wait gives up just past 10 seconds and reports the tool still
// running.
TEST_F(ProcessWaitFixture, AHangingToolIsAToldTimeOutJustPastTheBound) {
    runner.runningPolls = -1;
    auto tool = startTool();
    const double start = now();
    const auto result = Vb_common::Process_Wait(*app, *tool);
    EXPECT_TRUE(result.timedOut);
    EXPECT_TRUE(result.status.running());
    EXPECT_GT(now() - start, 10.0);
    EXPECT_LT(now() - start, 10.1);
    EXPECT_FALSE(runner.records()[0]->killed); // the caller decides what becomes of it
}

// The third argument replaces the 10-second bound, here with 2 seconds.
TEST_F(ProcessWaitFixture, TheBoundCanBeChosen) {
    runner.runningPolls = -1;
    auto tool = startTool();
    const double start = now();
    EXPECT_TRUE(Vb_common::Process_Wait(*app, *tool, 2).timedOut);
    EXPECT_GT(now() - start, 2.0);
    EXPECT_LT(now() - start, 2.1);
}
