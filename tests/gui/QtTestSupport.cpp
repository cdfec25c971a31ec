#include "gui/QtTestSupport.h"

#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "support/FakeProcessRunner.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>

void PrintTo(const QPoint& point, std::ostream* out) {
    *out << "(" << point.x() << ", " << point.y() << ")";
}

namespace corvex::gui::test {

// With no program folder given, the build's data folder is used, so the shipped device list is
// loaded.
QtTestApp::QtTestApp(platform::Folders folders) {
    Platform platform;
    platform.folders = std::move(folders);
    platform.clock = std::make_unique<platform::VirtualClock>();
    platform.settings = std::make_unique<platform::MemorySettingsStore>();
    platform.processes = std::make_unique<corvex::test::FakeProcessRunner>();
    // The shipped device list unless the test gives its own: a device chosen in the window is
    // selected from it.
    if (platform.folders.program.empty())
        platform.folders.program = CORVEX_DATA;
    auto host = std::make_unique<QtHost>("Corvex Writer");
    // The raw pointer is taken before the move; after it the unique_ptr is empty. App then owns
    // the host for as long as host_ is used.
    host_ = host.get();
    platform.host = std::move(host);
    app_ = std::make_unique<App>(std::move(platform));
}

// A filter on the application sees every object's events, so any widget painted is recorded. The
// destructor removes it, so no event reaches the filter after it is gone.
PaintedWidgets::PaintedWidgets() {
    qApp->installEventFilter(this);
}

PaintedWidgets::~PaintedWidgets() {
    qApp->removeEventFilter(this);
}

bool PaintedWidgets::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint)
        names.insert(watched->objectName());
    return false;
}

void processEvents() {
    QCoreApplication::processEvents();
}

// The 1 ms timer wakes WaitForMoreEvents even when nothing else happens, so each round takes about
// a millisecond at most. The condition is tested before the first round, so one already true
// returns at once. One never true returns false after 2000 rounds.
bool waitUntil(const std::function<bool()>& condition) {
    // The tick ends each round within a millisecond when no event comes.
    QTimer tick;
    tick.start(1);
    for (int round = 0; !condition(); ++round) {
        if (round == kPatience)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Each character goes as a press and a release carrying it as text with no key code. The events
// are sent directly, so the widget has handled them when the call returns.
void typeText(QWidget& widget, const QString& text) {
    for (QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(&widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(&widget, &release);
    }
}

namespace {

// The pressed-buttons state is left during the press and the double click, and none on the
// release, as in a real click.
void mouse(QWidget& widget, QEvent::Type type, QPoint point) {
    const QPointF local(point);
    QMouseEvent event(type, local, widget.mapToGlobal(local), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

} // namespace

void click(QWidget& widget, QPoint point) {
    // As the window system sends it, so that the press gives the focus as a click does.
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, point);
}

// Press, release, double-click, release: the order in which Qt delivers a double click.
void doubleClick(QWidget& widget, QPoint point) {
    click(widget, point);
    mouse(widget, QEvent::MouseButtonDblClick, point);
    mouse(widget, QEvent::MouseButtonRelease, point);
}

} // namespace corvex::gui::test
