// The Qt host's wait for the board: it ends when the port's descriptor has input, runs window
// events meanwhile, and ends at its deadline when nothing comes; the waits of an exchange run
// the window events once per interval.

#include "gui/PortWait.h"
#include "platform/SerialPort.h"
#include "platform/TtyTransport.h"

#include <QTimer>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace corvex::gui::test {
namespace {

using platform::Micros;
using platform::PortError;
using namespace std::chrono_literals;

// A pseudo-terminal whose far end the test plays, and a port open on its near end.
class PortWait : public ::testing::Test {
protected:
    PortWait() {
        char name[256] = {};
        if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0)
            return;
        const std::string path = name;
        port_ = std::make_unique<platform::SerialPort>(
            [path](int) { return platform::TtyTransport::open(path); });
        port_->setPortOpen(true);
    }
    ~PortWait() override {
        port_.reset();
        if (slave_ >= 0)
            close(slave_);
        if (master_ >= 0)
            close(master_);
    }

    void boardSends(char byte) { ASSERT_EQ(write(master_, &byte, 1), 1); }

    int master_ = -1;
    int slave_ = -1;
    std::unique_ptr<platform::SerialPort> port_;
};

TEST_F(PortWait, EndsWhenTheBoardSendsWhileWindowEventsRun) {
    ASSERT_TRUE(port_ && port_->PortOpen());
    ASSERT_GE(port_->waitHandle(), 0);
    bool eventRan = false;
    // A window event during the wait; the board's byte comes from it.
    QTimer::singleShot(0, [&] {
        eventRan = true;
        boardSends('@');
    });
    waitOnPort(*port_, 60s);
    EXPECT_TRUE(eventRan);
    EXPECT_EQ(port_->InputText(), "@");
}

TEST_F(PortWait, EndsAtItsDeadlineWhenNothingComes) {
    ASSERT_TRUE(port_ && port_->PortOpen());
    waitOnPort(*port_, 1ms);
    EXPECT_EQ(port_->InBufferCount(), 0);
    EXPECT_EQ(port_->lastError(), PortError::None);
}

TEST_F(PortWait, EndsWhenTheDeviceGoesAway) {
    ASSERT_TRUE(port_ && port_->PortOpen());
    close(master_);
    master_ = -1;
    waitOnPort(*port_, 60s);
    EXPECT_EQ(port_->InBufferCount(), 0);
    EXPECT_EQ(port_->lastError(), PortError::Vanished);
    EXPECT_EQ(port_->waitHandle(), -1);
}

// The board answers quickly, again and again: the first wait runs the window events; the waits
// after it look at the port alone, also once the events are due (the board's answer comes
// first, the program's DoEvents after it runs them) until an interval past their due time,
// when the wait runs them.
TEST_F(PortWait, WaitsOfAnExchangeRunTheWindowEventsAnIntervalPastTheirTime) {
    ASSERT_TRUE(port_ && port_->PortOpen());
    Micros now{1'000'000};
    PortWaits waits([&] { return now; });
    int eventsRun = 0;
    // A window event; the board's byte comes from it.
    const auto eventThenByte = [&](char byte) {
        QTimer::singleShot(0, [&, byte] {
            ++eventsRun;
            boardSends(byte);
        });
    };
    eventThenByte('R');
    waits.wait(*port_, 60s);
    EXPECT_EQ(eventsRun, 1);
    EXPECT_EQ(port_->InputText(), "R");

    eventThenByte('@');
    for (const Micros later :
         {PortWaits::kEventInterval - 1us, 2 * PortWaits::kEventInterval - 1us}) {
        now = Micros{1'000'000} + later;
        boardSends('R');
        waits.wait(*port_, 60s);
        EXPECT_EQ(eventsRun, 1);
        EXPECT_EQ(port_->InputText(), "R");
    }

    now += 1us;
    waits.wait(*port_, 60s);
    EXPECT_EQ(eventsRun, 2);
    EXPECT_EQ(port_->InputText(), "@");
}

// A board that stays quiet an interval past the events' time: the next wait is the window
// system's own, in which a window event runs when it comes, not only when the events are due.
TEST_F(PortWait, AQuietBoardGetsTheWindowSystemsWait) {
    ASSERT_TRUE(port_ && port_->PortOpen());
    Micros now{1'000'000};
    PortWaits waits([&] { return now; });
    waits.wait(*port_, 1ms);
    EXPECT_EQ(port_->InBufferCount(), 0);

    now += 2 * PortWaits::kEventInterval;
    bool eventRan = false;
    QTimer::singleShot(5, [&] {
        eventRan = true;
        boardSends('R');
    });
    waits.wait(*port_, 60s);
    EXPECT_TRUE(eventRan);
    EXPECT_EQ(port_->InputText(), "R");
}

// Window events that take 3 ms to run (a repaint) are put off from a pause of 1 ms before the
// program's answer, run in a longer rest or with no bound, and run in a short pause all the
// same once they have been put off kLongestPostponement.
TEST(PortWaitsEvents, EventsThatTakeLongerThanThePauseArePutOffForAWhile) {
    Micros now{1'000'000};
    PortWaits waits([&] { return now; });
    int runs = 0;
    const auto costlyEvent = [&] {
        QTimer::singleShot(0, [&] {
            ++runs;
            now += 3ms;
        });
    };
    costlyEvent();
    waits.runEventsWhenDue(1ms); // nothing known of their cost yet: they run
    EXPECT_EQ(runs, 1);

    costlyEvent();
    now += PortWaits::kEventInterval;
    waits.runEventsWhenDue(1ms);
    EXPECT_EQ(runs, 1);
    waits.runEventsWhenDue(5ms);
    EXPECT_EQ(runs, 2);

    costlyEvent();
    const Micros due = now + PortWaits::kEventInterval;
    now = due + PortWaits::kLongestPostponement - 1us;
    waits.runEventsWhenDue(1ms);
    EXPECT_EQ(runs, 2);
    now += 1us;
    waits.runEventsWhenDue(1ms);
    EXPECT_EQ(runs, 3);

    costlyEvent();
    now += PortWaits::kEventInterval;
    waits.runEventsWhenDue(); // just after the program's answer
    EXPECT_EQ(runs, 4);
}

} // namespace
} // namespace corvex::gui::test
