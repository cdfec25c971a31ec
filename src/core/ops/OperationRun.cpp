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
// the choice of the calibration the run writes, what opens a window that waits for the user,
// and what opens a window holding such controls.
std::array<forms::Control*, 16> heldControls(App& app) {
    auto& main = app.frmMain();
    auto& memory = app.frmMemStatus();
    auto& search = app.frmSerch();
    return {&main.mnuPcBufferMemory_0,
            &main.Chk_12F_CalibData_Select,
            &main.nmuMemStatus,
            &main.mnuSerch,
            &main.mnuSerialPgmSetting,
            &main.confirm,
            &main.mnuPowerOptuion,
            &main.mnuVppCheck,
            &main.nmuindex,
            &main.mnuBoardAmend,
            &main.Cmd_BeforeModule,
            &memory.CMD_RELOAD,
            &memory.CMD_GEN_RELOAD,
            &search.CmdSerch,
            &search.CmdSaveAsm,
            &app.frmSerialPgmSetting().ChkSettingEnable};
}

} // namespace

OperationRun::OperationRun(App& app) : app_(app), outermost_(isFree(app)) {
    if (!outermost_)
        return;
    app_.run.control.Operation_Busy = true;
    const auto controls = heldControls(app_);
    held_.reserve(controls.size()); // the observers keep references into it
    for (forms::Control* control : controls) {
        if (!control->form().Loaded())
            continue;
        Held& held = held_.emplace_back(Held{control, control->Enabled(), 0});
        // A window that enables or disables the control meanwhile (a search ending) decides
        // the state it gets back; until then it stays disabled.
        held.token = control->observe([this, &held](forms::Control&, forms::Prop id, int) {
            if (id == forms::Prop::Enabled && !disabling_) {
                held.enabled = held.control->Enabled();
                keepDisabled(held);
            }
        });
        keepDisabled(held);
    }
    refreshExtendedButtons();
}

OperationRun::~OperationRun() {
    if (!outermost_)
        return;
    app_.run.control.Operation_Busy = false;
    for (Held& held : held_) {
        held.control->unobserve(held.token);
        held.control->Enabled = held.enabled;
    }
    refreshExtendedButtons();
}

// Disables the control without taking that write for its window's own.
void OperationRun::keepDisabled(Held& held) {
    disabling_ = true;
    held.control->Enabled = false;
    disabling_ = false;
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
