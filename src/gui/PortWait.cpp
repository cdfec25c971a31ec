#include "gui/PortWait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace corvex::gui {

namespace {

// Qt's timers count whole milliseconds; rounding up never ends a wait before its time (the
// caller, which decides the time-out, would otherwise wait again for the rest).
std::chrono::milliseconds roundedUp(platform::Micros timeout) {
    return std::chrono::ceil<std::chrono::milliseconds>(timeout);
}

} // namespace

void waitOnPort(platform::SerialPort& port, platform::Micros timeout) {
    const int fd = port.waitHandle();
    if (fd < 0 || timeout <= platform::Micros(0)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        port.waitForInput(timeout);
        return;
    }
    QEventLoop loop;
    QSocketNotifier input(static_cast<qintptr>(fd), QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(roundedUp(timeout));
    loop.exec();
    port.waitForInput(platform::Micros(0));
}

PortWaits::PortWaits(std::function<platform::Micros()> now) : now_(std::move(now)) {}

platform::Micros PortWaits::systemNow() {
    return std::chrono::duration_cast<platform::Micros>(
        std::chrono::steady_clock::now().time_since_epoch());
}

void PortWaits::wait(platform::SerialPort& port, platform::Micros timeout) {
    if (port.waitHandle() >= 0) {
        // Up to an interval past the events' due time the board's answer comes first; the
        // program's next DoEvents, once it has answered, runs the events.
        if (const platform::Micros now = now_(), latest = eventsDue_ + kEventInterval;
            now < latest) {
            port.waitForInput(std::min(timeout, latest - now));
            return;
        }
    }
    // The events are an interval overdue (or the port has no descriptor): wait in the window
    // system, which runs them and wakes for the board, a window event or the deadline.
    waitOnPort(port, timeout);
    eventsDue_ = now_() + kEventInterval;
}

void PortWaits::runEventsWhenDue(platform::Micros room) {
    const platform::Micros start = now_();
    if (start < eventsDue_ || (cost_ > room && start < eventsDue_ + kLongestPostponement))
        return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    const platform::Micros end = now_();
    cost_ = std::max(end - start, cost_ - cost_ / 8);
    eventsDue_ = end + kEventInterval;
}

} // namespace corvex::gui
