#include "core/ops/ViewClear.h"

#include "app/App.h"
#include "device/ops/ConfigGrid.h"

namespace corvex::Module1 {

void PGM_View_Clear(App& app) {
    auto& frm = app.frmMain();
    frm.RichTxtPgmMem.Enabled = true;
    frm.RichTxtPgmMem.Text = "";
    frm.rText_EepromMem.Text = "";
    frm.Text_ID.Text = "";
    frm.Text_Config1.Caption = "";
    frm.Text_Config2.Caption = "";
    frm.Label_pm_size.Caption = "";
    frm.Label_ed_size.Caption = "";
    Mod_HFGrid::HFGrid_Header(app);
}

} // namespace corvex::Module1
