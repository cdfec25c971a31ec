#pragma once
// The one object that holds the program's state. The original program keeps these values
// process-wide; here they are members of App, grouped by the subsystem that owns them, so
// that every test starts from a clean App and two Apps never share anything.
//
// Each subsystem keeps its state in a struct of its own header and adds one member here.

#include "core/model/PcBuffers.h"
#include "core/model/Settings6.h"
#include "device/model/DeviceState.h"
#include "forms/Host.h"
#include "forms/TestHost.h"
#include "link/wire/LinkState.h"
#include "link/wire/Wire.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "platform/PortFactory.h"
#include "platform/Process.h"
#include "platform/SettingsStore.h"
#include "platform/ShellOpen.h"
#include "ui/windows/frmMain.h"

#include <memory>

namespace corvex {

// What the outside world gives the program. main() fills it with the real stand-ins,
// tests with virtual ones.
struct Platform {
    std::unique_ptr<platform::Clock> clock;
    std::unique_ptr<platform::SettingsStore> settings;
    platform::PortFactory ports = {}; // opens the transport behind a COM number
    std::unique_ptr<platform::ProcessRunner> processes = {}; // starts other programs
    std::unique_ptr<platform::ShellOpen> shell = {};         // opens files and web addresses
    platform::Folders folders = {}; // documents, program and runtime folders
    // The window system: the Qt host in the program. Left empty, App uses a TestHost, on
    // which every message box answers as if closed and every dialog is cancelled.
    std::unique_ptr<forms::Host> host = {};
};

class App {
public:
    explicit App(Platform platform) : platform_(withHost(std::move(platform))), frmMain_(*this) {}
    ~App() { platform_.host.reset(); } // the windows go before the forms they draw
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    platform::Clock& clock() { return *platform_.clock; }
    platform::SettingsStore& settings() { return *platform_.settings; }
    const platform::PortFactory& ports() const { return platform_.ports; }
    platform::ProcessRunner& processes() { return *platform_.processes; }
    platform::ShellOpen& shell() { return *platform_.shell; }
    const platform::Folders& folders() const { return platform_.folders; }

    Settings6 settings6; // the values of the settings keys (core/SettingsKeys.h)

    PcBuffers buffers;

    DeviceState device; // device list and the selected device's values (device/DeviceState.h)

    LinkState link{portsAt(platform_.ports)}; // the board link and its port (link/LinkState.h)

    forms::Host& host() { return *platform_.host; }

    // The handle the wire primitives work on: the main window's port, the clock, the window
    // system and the link's values.
    link::Wire wire() { return {link.MSCom, clock(), host(), link}; }

    // The main window. It lives as long as the App; the first reference loads it (Form_Load),
    // as in the original. After an unload the next reference loads it again from its design.
    ui::frmMain& frmMain() {
        frmMain_.Load();
        return frmMain_;
    }

private:
    static Platform withHost(Platform platform) {
        if (!platform.host)
            platform.host = std::make_unique<forms::TestHost>();
        return platform;
    }

    Platform platform_;
    ui::frmMain frmMain_;
};

} // namespace corvex
