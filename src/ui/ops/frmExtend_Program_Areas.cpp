// The area buttons of the extended-programming window: the checks of the device and the board,
// the dispatch to the device's family module or the button's own path, and what each button
// does after it. While one runs, both windows' buttons are locked and no second operation
// starts.
#include "app/App.h"
#include "core/ops/ControlLock.h"
#include "core/ops/DeviceSelectCheck.h"
#include "core/ops/OperationRun.h"
#include "core/ops/StatusLine.h"
#include "link/ops/Mod_MCU.h"
#include "run/MainCommandClosing.h"
#include "ui/ops/AreaPaths.h"
#include "ui/ops/OperationFrame.h"
#include "ui/windows/frmExtend_Program.h"

#include <utility>
#include <vector>

namespace corvex::ui {

using run::OperationCommand;

namespace {

// Locks the main window's operation controls and puts back the states it found. This window's
// buttons are kept disabled by the operation that holds the board.
class AreaLock {
public:
    explicit AreaLock(App& app) {
        for (forms::Control* control : lockedControls(app.frmMain()))
            lock(*control);
    }
    ~AreaLock() {
        for (auto& [control, enabled] : found_)
            control->Enabled = enabled;
    }
    AreaLock(const AreaLock&) = delete;
    AreaLock& operator=(const AreaLock&) = delete;

private:
    void lock(forms::Control& control) {
        found_.emplace_back(&control, control.Enabled());
        control.Enabled = false;
    }
    std::vector<std::pair<forms::Control*, bool>> found_;
};

void hideEditors(App& app) {
    app.frmMain().CmbInit.Visible = false;
    app.frmMain().TxtInit.Visible = false;
}

bool boardAnswers(App& app) {
    const std::string board = Mod_MCU::Board_Check(app);
    return board != "NG";
}

// The grid editors hidden, a device chosen, and the board there.
bool checked(App& app) {
    hideEditors(app);
    return Module1::Device_Select_Check(app) == "OK" && boardAnswers(app);
}

// A button whose cell runs a module's whole main-window run closes that run as the main
// window's command does.
DispatchOutcome dispatchArea(App& app, OperationCommand command) {
    const std::string device = app.frmMain().Combo_device.Text();
    const DispatchOutcome outcome = dispatch(app, device, command);
    if (outcome == DispatchOutcome::Done)
        if (const auto whole = wholeRunIn(device, command))
            run::closeMainCommand(app, *whole, controlsBackOf(device));
    return outcome;
}

// Runs body as one operation with both windows locked; refused while another runs.
template <typename Body> void runArea(App& app, Body body) {
    if (!OperationRun::isFree(app))
        return;
    const OperationRun running(app);
    const AreaLock lock(app);
    body();
}

// The EEPROM program and read buttons: the checks, then body under the busy pointer.
void eepromButton(App& app, frmExtend_Program& window, void (*body)(App&)) {
    runArea(app, [&] {
        if (!checked(app) || app.device.values.EEPROM_BYTE == 0)
            return;
        window.MousePointer = forms::vbHourglass;
        body(app);
        window.MousePointer = forms::vbDefault;
    });
}

} // namespace

void frmExtend_Program::Cmd_Chip_Erace_Click() {
    runArea(app_, [&] {
        if (!checked(app_))
            return;
        Mod_MCU::Board_Search(app_);
        if (!app_.link.Board_Connected)
            return;
        if (dispatchArea(app_, OperationCommand::ChipErase) == DispatchOutcome::OwnPath)
            chipErasePath(app_);
    });
}

void frmExtend_Program::Cmd_PGM_Erase_Click() {
    runArea(app_, [&] {
        if (checked(app_) &&
            dispatchArea(app_, OperationCommand::ErasePGM) == DispatchOutcome::OwnPath)
            programMemoryErasePath(app_);
    });
}

void frmExtend_Program::Cmd_DATA_Erase_Click() {
    if (app_.device.values.EEPROM_BYTE == 0)
        return;
    runArea(app_, [&] {
        if (!checked(app_))
            return;
        if (app_.device.values.EEPROM_BYTE == 0) {
            Module1::msgCmt(app_, "このデバイスにはデータメモリがありません。", "");
            return;
        }
        if (dispatchArea(app_, OperationCommand::EraseEE) == DispatchOutcome::OwnPath)
            dataErasePath(app_);
    });
}

void frmExtend_Program::Cmd_PGM_Program_Click() {
    if (!OperationRun::isFree(app_))
        return;
    const OperationRun running(app_);
    {
        const AreaLock lock(app_);
        Module1::msgCmt(app_, "ライターチェック中..........", "");
        if (!boardAnswers(app_))
            return;
        MousePointer = forms::vbHourglass;
        app_.run.control.Ext_PGM_Flag = true;
        app_.run.control.Ext_CFG_Flag = true;
        if (dispatchArea(app_, OperationCommand::ProgramPGM) == DispatchOutcome::OwnPath)
            mainCommand(app_, OperationCommand::Program);
    }
    app_.run.control.Ext_PGM_Flag = false;
    app_.run.control.Ext_CFG_Flag = false;
    run::closeMainCommand(app_, OperationCommand::Program);
    app_.frmMain().Chk_12F_CalibData_Select.Value = forms::vbChecked;
    MousePointer = forms::vbDefault;
}

void frmExtend_Program::Cmd_PGM_Read_Click() {
    runArea(app_, [&] {
        if (!checked(app_))
            return;
        MousePointer = forms::vbHourglass;
        app_.buffers.LastAddressOfUserCodeForPIC18_Word = app_.device.values.PGM_SIZE_WORD;
        if (dispatchArea(app_, OperationCommand::ReadPGM) == DispatchOutcome::OwnPath)
            programMemoryReadPath(app_);
        MousePointer = forms::vbDefault;
    });
}

void frmExtend_Program::Cmd_DATA_Program_Click() {
    eepromButton(app_, *this, [](App& app) {
        Module1::msgCmt(app, "ＥＥＰＲＯＭデータメモリのプログラミング..........", "");
        if (dispatchArea(app, OperationCommand::ProgramEE) == DispatchOutcome::OwnPath)
            dataProgramPath(app);
    });
}

void frmExtend_Program::Cmd_DATA_Read_Click() {
    eepromButton(app_, *this, [](App& app) {
        app.buffers.LastAddressOfUserDataForPIC18_Byte = app.device.values.EEPROM_BYTE;
        if (dispatchArea(app, OperationCommand::ReadEE) == DispatchOutcome::OwnPath)
            dataReadPath(app);
    });
}

} // namespace corvex::ui
