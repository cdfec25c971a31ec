#pragma once
// What the GUI tests share: the one QApplication of the test program (offscreen), an App
// drawn by the QtHost, and user input sent to widgets as Qt events.

#include "core/App.h"
#include "gui/QtHost.h"

#include <QPoint>
#include <QString>

#include <memory>

class QApplication;
class QWidget;

namespace corvex::gui::test {

// The application of the test program, set up as the program sets up its own.
QApplication& qtApplication();

// An App with a virtual clock, settings in memory and the Qt host.
class QtTestApp {
public:
    QtTestApp();
    ~QtTestApp();
    QtHost& host() { return *host_; }
    App& app() { return *app_; }

private:
    QtHost* host_ = nullptr;
    std::unique_ptr<App> app_;
};

// Runs the pending events.
void processEvents();
// Types text into widget key by key, as a user does.
void typeText(QWidget& widget, const QString& text);
// A left click (press and release) at point of widget.
void click(QWidget& widget, QPoint point);
void doubleClick(QWidget& widget, QPoint point);

} // namespace corvex::gui::test
