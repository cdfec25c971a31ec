#pragma once
// What the GUI tests share: an App drawn by the QtHost (offscreen, in the application that
// the test program's main makes), and user input sent to widgets as Qt events.

#include "app/App.h"
#include "gui/QtHost.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <ostream>
#include <set>

class QWidget;

// A place on the screen as a failing expectation shows it.
void PrintTo(const QPoint& point, std::ostream* out);

namespace corvex::gui::test {

// An App with a virtual clock, settings in memory, the shipped device6.ini and the Qt host.
class QtTestApp {
public:
    explicit QtTestApp(platform::Folders folders = {});
    QtHost& host() { return *host_; }
    App& app() { return *app_; }

private:
    QtHost* host_ = nullptr;
    std::unique_ptr<App> app_;
};

// The names of the widgets that get a paint event while it lives.
class PaintedWidgets final : public QObject {
public:
    PaintedWidgets();
    ~PaintedWidgets() override;
    std::set<QString> names;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Runs the pending events.
void processEvents();

// The desktop answers a request (a window mapped and exposed, the keys given to a window) a
// moment later, and later still under load: the rounds of events (one a millisecond at most) a
// test waits for the answer before it reports one that never comes.
constexpr int kPatience = 2000;

// Runs events until condition holds, within the patience; false when it never held.
bool waitUntil(const std::function<bool()>& condition);

// Types text into widget key by key, as a user does.
void typeText(QWidget& widget, const QString& text);
// A left click (press and release) at point of widget.
void click(QWidget& widget, QPoint point);
void doubleClick(QWidget& widget, QPoint point);

} // namespace corvex::gui::test
