#include "gui/PortWait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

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
}

} // namespace corvex::gui
