#include "device/ops/OsccalInfo.h"

#include "app/App.h"
#include "device/model/Core12Disasm.h"

namespace corvex::core12 {

void OSCCAL_Info_Show(App& app) {
    auto& window = app.frmMain();
    window.Text_OSCCAL_Info.Text = OSCCAL_Info_Text(window.Text_OSCCAL_Data.Text());
}

} // namespace corvex::core12
