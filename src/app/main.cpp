// Corvex Writer: PIC programmer for a serial programmer board.
#include "app/App.h"
#include "app/SystemPlatform.h"
#include "core/model/ProgramVersion.h"
#include "core/ops/StartUp.h"
#include "gui/Application.h"
#include "gui/QtHost.h"
#include "platform/InstanceLock.h"
#include "platform/TimerSlack.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

using namespace corvex;

namespace {

// Whether Qt has a window system to open the window on.
bool hasDesktop() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* value = std::getenv(name); value && *value)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (!hasDesktop()) {
        std::cerr << "corvex-writer: no desktop to open the window on (DISPLAY and "
                     "WAYLAND_DISPLAY are not set)\n";
        return 1;
    }
    // The board link's 1 ms pauses run on this thread: wake them on time.
    platform::tightenTimerSlack();
    QApplication application(argc, argv);
    gui::setUpApplication(application);

    Platform platform = makeSystemPlatform();
    // The single-instance test of start-up, made first so that a second copy ends before it
    // shows anything.
    const auto lock = platform::InstanceLock::acquire(platform.folders.runtime);
    if (lock.state() == platform::InstanceLock::State::HeldByAnother)
        return 0; // another copy runs: this one ends quietly
    if (lock.state() == platform::InstanceLock::State::Failed)
        std::cerr << "corvex-writer: " << lock.error() << "\n";

    platform.host = std::make_unique<gui::QtHost>(std::string(ProgramVersion::Title));
    App app(std::move(platform));
    // A settings file that refuses a write says so once, in a message box.
    if (auto* file = dynamic_cast<SettingsFile*>(&app.settings()))
        file->tellRefusalsThrough(app.host());

    // Unloading the main window ends the program, whatever other windows are open; closing
    // some other last window (a dialog while the main window is hidden) does not.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::frmMain& main = app.frmMain();
    main.observe([](forms::Control& form, forms::Prop prop, int) {
        if (prop == forms::Prop::Loaded && !static_cast<forms::Form&>(form).Loaded())
            QCoreApplication::quit();
    });
    // Qt has taken its own options out of argv; the rest is the command line (a HEX file and
    // its options).
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (Module1::Main(app, args) == Module1::StartUpEnd::Ended)
        return 1;
    return application.exec();
}
