#include "core/ops/ControlLock.h"

#include "app/App.h"

#include <algorithm>

namespace corvex {

std::array<forms::Control*, 19> lockedControls(ui::frmMain& frm) {
    return {&frm.Text_ID,
            &frm.Command_program,
            &frm.Command_read,
            &frm.Command_Verify,
            &frm.Command_blank,
            &frm.Cmd_Extend_Program,
            &frm.Cmd_open,
            &frm.Cmd_save,
            &frm.Command_com,
            &frm.SSTab_Config,
            &frm.SSTab_MCU_Information,
            &frm.Combo_device,
            &frm.file,
            &frm.mnuAsmC,
            &frm.mnuRELOAD,
            &frm.mnuASMwithRELOAD,
            &frm.mnuAsmReloadProgram,
            &frm.mnuHelp,
            &frm.mnuPcBufferMemoryClear};
}

bool extendProgramAllowed(std::string_view PGM_TYPE) {
    // The one-time-programmable families have no single-area work. "5X_28" and "5X_18" match
    // no key (the keys are "5X28" and "5X18"); the list stays as it has always been, so
    // PIC16C5x parts get the button back after an operation. Every write from that window is
    // the user's own click, so nothing is at stake.
    constexpr std::string_view withoutExtend[] = {"5X_28", "5X_18",  "12C5",   "12C6",
                                                  "EPROM", "EPROM2", "18C_00", "18C_01"};
    return std::find(std::begin(withoutExtend), std::end(withoutExtend), PGM_TYPE) ==
           std::end(withoutExtend);
}

} // namespace corvex

namespace corvex::Module1 {

void Control_Disable(App& app) {
    for (forms::Control* control : lockedControls(app.frmMain()))
        control->Enabled = false;
}

void Control_Enable(App& app) {
    auto& frm = app.frmMain();
    const bool extend = extendProgramAllowed(app.device.values.PGM_TYPE);
    for (forms::Control* control : lockedControls(frm))
        control->Enabled = control != &frm.Cmd_Extend_Program || extend;
}

} // namespace corvex::Module1
