#include "core/ops/OperationRun.h"

#include "app/App.h"
#include "core/ops/ExtendedWindowButtons.h"
#include "core/windows/frmMemStatus.h"
#include "tools/windows/frmSerch.h"
#include "ui/windows/frmExtend_Program.h"
#include "ui/windows/frmMain.h"
#include "ui/windows/frmSerialPgmSetting.h"

#include <array>

namespace corvex {

namespace {

// Beyond the extended window's buttons: what changes the buffers (a fill, a reload, a build),
// what opens a window that waits for the user, and what opens a window holding such controls.
std::array<forms::Control*, 15> heldControls(App& app) {
    auto& main = app.frmMain();
    auto& memory = app.frmMemStatus();
    auto& search = app.frmSerch();
    return {
        &main.mnuPcBufferMemory_0, &main.nmuMemStatus, &main.mnuSerch,
        &main.mnuSerialPgmSetting, &main.confirm,      &main.mnuPowerOptuion,
        &main.mnuVppCheck,         &main.nmuindex,     &main.mnuBoardAmend,
        &main.Cmd_BeforeModule,    &memory.CMD_RELOAD, &memory.CMD_GEN_RELOAD,
        &search.CmdSerch,          &search.CmdSaveAsm, &app.frmSerialPgmSetting().ChkSettingEnable};
}

} // namespace

OperationRun::OperationRun(App& app) : app_(app), outermost_(isFree(app)) {
    if (!outermost_)
        return;
    app_.run.control.Operation_Busy = true;
    for (forms::Control* control : heldControls(app_)) {
        if (!control->form().Loaded())
            continue;
        held_.emplace_back(control, control->Enabled());
        control->Enabled = false;
    }
    refreshExtendedButtons();
}

OperationRun::~OperationRun() {
    if (!outermost_)
        return;
    app_.run.control.Operation_Busy = false;
    for (auto& [control, enabled] : held_)
        control->Enabled = enabled;
    refreshExtendedButtons();
}

// A window not loaded sets its buttons as it loads.
void OperationRun::refreshExtendedButtons() {
    if (app_.frmExtend_Program().Loaded())
        enableExtendedButtons(app_);
}

bool OperationRun::isFree(const App& app) {
    return !app.run.control.Operation_Busy;
}

} // namespace corvex
