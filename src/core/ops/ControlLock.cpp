#include "core/ops/ControlLock.h"

#include "app/App.h"
#include "device/model/PgmTypeTraits.h"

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

} // namespace corvex

namespace corvex::Module1 {

void Control_Disable(App& app) {
    for (forms::Control* control : lockedControls(app.frmMain()))
        control->Enabled = false;
}

void Control_Enable(App& app) {
    auto& frm = app.frmMain();
    const bool extend = pgmtype::allowsExtendedWindow(app.device.values.PGM_TYPE);
    for (forms::Control* control : lockedControls(frm))
        control->Enabled = control != &frm.Cmd_Extend_Program || extend;
}

} // namespace corvex::Module1
