#pragma once
// The one object that holds the program's state. The original program keeps these values
// process-wide; here they are members of App, one struct per owner (settings, buffers, device
// values, link, run state, windows), so that every test starts from a clean App and two Apps
// never share anything.
//
// Each owner keeps its state in a struct of its own header; App only holds them.

#include "core/model/HexFileCommands.h"
#include "core/model/PcBuffers.h"
#include "core/model/RunState.h"
#include "core/model/Settings6.h"
#include "core/model/StartUpValues.h"
#include "device/model/DeviceState.h"
#include "forms/Host.h"
#include "link/wire/LinkState.h"
#include "link/wire/Wire.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "platform/PortFactory.h"
#include "platform/Process.h"
#include "platform/SettingsStore.h"
#include "platform/ShellOpen.h"
#include "ui/windows/Windows.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace corvex {

// What the outside world gives the program. main() fills it with the real stand-ins,
// tests with virtual ones.
struct Platform {
    std::unique_ptr<platform::Clock> clock;
    std::unique_ptr<platform::SettingsStore> settings;
    platform::PortFactory ports = {}; // opens the transport behind a COM number
    // Where COM n leads ("/dev/ttyUSB0"), for the port dialog; empty when not known.
    std::function<std::string(int comNo)> portPath = {};
    // The name of that device that stays with its adapter (/dev/serial/by-id/...), which the
    // port dialog stores for a chosen number; empty when there is none.
    std::function<std::string(int comNo)> stablePortPath = {};
    // Starts other programs. Required: the program gives the real runner, tests a fake one.
    std::unique_ptr<platform::ProcessRunner> processes = {};
    // Opens files and web addresses; when not given, xdg-open through processes.
    std::unique_ptr<platform::ShellOpen> shell = {};
    platform::Folders folders = {}; // documents, program and runtime folders
    // The window system: the Qt host in the program, a TestHost in tests. Required.
    std::unique_ptr<forms::Host> host = {};
};

class App {
public:
    // platform must hold a clock, a settings store, a process runner and a host.
    explicit App(Platform platform) : platform_(checked(std::move(platform))), windows_(*this) {}
    ~App() { platform_.host.reset(); } // the windows go before the forms they draw
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    platform::Clock& clock() { return *platform_.clock; }
    platform::SettingsStore& settings() { return *platform_.settings; }
    const platform::PortFactory& ports() const { return platform_.ports; }
    std::string portPath(int comNo) const {
        return platform_.portPath ? platform_.portPath(comNo) : std::string();
    }
    std::string stablePortPath(int comNo) const {
        return platform_.stablePortPath ? platform_.stablePortPath(comNo) : std::string();
    }
    platform::ProcessRunner& processes() { return *platform_.processes; }
    platform::ShellOpen& shell() { return *platform_.shell; }
    const platform::Folders& folders() const { return platform_.folders; }

    Settings6 settings6; // the values of the settings keys (core/ops/SettingsKeys.h)

    StartUpValues
        startUp; // what start-up fixes: command line, caption (core/model/StartUpValues.h)

    PcBuffers buffers;
    HexFileCommands files; // the HEX file commands' flags (core/model/HexFileCommands.h)

    DeviceState device; // device list and the selected device's values (device/model/DeviceState.h)

    LinkState link{portsAt(platform_.ports)}; // the board link and its port (link/wire/LinkState.h)

    RunState run; // what operations keep between runs (core/model/RunState.h)

    forms::Host& host() { return *platform_.host; }

    // The handle the wire primitives work on: the main window's port, the clock, the window
    // system and the link's values.
    link::Wire wire() { return {link.MSCom, clock(), host(), link}; }

    // The main window. It lives as long as the App; the first reference loads it (Form_Load),
    // as in the original. After an unload the next reference loads it again from its design.
    ui::frmMain& frmMain() {
        windows_.frmMain.Load();
        return windows_.frmMain;
    }
    // The firmware update window; showing it loads it.
    fwupdate::Dialog_Update& Dialog_Update() { return windows_.Dialog_Update; }
    // The source tools' settings window and the build's information window; showing loads them.
    tools::frmMPASMWIN& frmMPASMWIN() { return windows_.frmMPASMWIN; }
    tools::frmMsg& frmMsg() { return windows_.frmMsg; }
    // The overwrite search window; showing loads it.
    tools::frmSerch& frmSerch() { return windows_.frmSerch; }
    core::frmMemStatus& frmMemStatus() { return windows_.frmMemStatus; }
    ui::frmOption& frmOption() { return windows_.frmOption; }
    ui::frmAbout& frmAbout() { return windows_.frmAbout; }
    // The socket picture: a reference loads it (hidden), as the device description's marks do.
    ui::frmBoard& frmBoard() {
        windows_.frmBoard.Load();
        return windows_.frmBoard;
    }
    // The device chooser and the power-up question; showing loads them.
    ui::frmDeviceSelect& frmDeviceSelect() { return windows_.frmDeviceSelect; }
    ui::Frm_VPP_DECIDE& Frm_VPP_DECIDE() { return windows_.Frm_VPP_DECIDE; }
    // The EEPROM editor and the serial-number settings; showing loads them.
    ui::frmEepromDataModify& frmEepromDataModify() { return windows_.frmEepromDataModify; }
    ui::frmSerialPgmSetting& frmSerialPgmSetting() { return windows_.frmSerialPgmSetting; }
    // The extended-programming window; showing it loads it.
    ui::frmExtend_Program& frmExtend_Program() { return windows_.frmExtend_Program; }
    // The power-up option window, the voltage check window, the overwrite question and the
    // device index; showing loads them.
    ui::frmPowerOption& frmPowerOption() { return windows_.frmPowerOption; }
    ui::frmVPP_Check& frmVPP_Check() { return windows_.frmVPP_Check; }
    ui::frmHint& frmHint() { return windows_.frmHint; }
    ui::frmIndex& frmIndex() { return windows_.frmIndex; }

    // Every window of the program, as made from its design (none is loaded by this).
    std::vector<forms::Form*> windows() { return windows_.all(); }

private:
    static Platform checked(Platform platform) {
        if (!platform.clock || !platform.settings || !platform.processes || !platform.host)
            throw std::invalid_argument(
                "App needs a clock, a settings store, a process runner and a host");
        if (!platform.shell)
            platform.shell = std::make_unique<platform::ShellOpen>(*platform.processes);
        return platform;
    }

    Platform platform_;
    ui::Windows windows_;
};

} // namespace corvex
