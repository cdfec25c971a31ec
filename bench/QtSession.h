#pragma once
// A Qt application for the benchmarks that drive the main window, on the offscreen platform
// unless a display is chosen, set up as the program sets it up (its style, colours and default
// font: with Qt's defaults every control's fonts would be worked out again as it moves into its
// window, a cost the program does not have). Each modal window closes as soon as it shows, as a
// user who has read it would: the power-up question of a device choice (closed, it answers VDD
// first) and a run's result box (closed, its negative answer).

#include "gui/Application.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <memory>

namespace corvex::bench {

class ModalCloser : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* window = qobject_cast<QWidget*>(watched);
                window != nullptr && window->isWindow() && window->isModal())
                QTimer::singleShot(0, window, &QWidget::close);
        return false;
    }
};

struct QtSession {
    int argc = 1;
    char name[16] = "corvex-bench";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> application;
    ModalCloser modals;

    QtSession() {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        application = std::make_unique<QApplication>(argc, argv);
        gui::setUpApplication(*application);
        application->installEventFilter(&modals);
    }
};

} // namespace corvex::bench
