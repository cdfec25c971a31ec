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
        if (const platform::Micros now = now_(); now < eventsDue_) {
            port.waitForInput(std::min(timeout, eventsDue_ - now));
            return;
        }
        if (!boardQuiet_) {
            // The window events are due while the board is answering: run them, then wait on
            // the port again, up to the time they are due once more.
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            eventsDue_ = now_() + kEventInterval;
            const int before = port.bufferedCount();
            port.waitForInput(std::min(timeout, kEventInterval));
            boardQuiet_ = port.bufferedCount() == before;
            return;
        }
    }
    // The board has been quiet for a whole interval (or the port has no descriptor): wait in
    // the window system, which nothing wakes but the board, a window event or the deadline.
    waitOnPort(port, timeout);
    eventsDue_ = now_() + kEventInterval;
    boardQuiet_ = false;
}

void PortWaits::runEventsWhenDue() {
    if (now_() < eventsDue_)
        return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    eventsDue_ = now_() + kEventInterval;
}

} // namespace corvex::gui
