#include "core/ops/DeviceSelectCheck.h"

#include "app/App.h"
#include "core/ops/StatusLine.h"

namespace corvex::Module1 {

std::string Device_Select_Check(App& app) {
    if (!app.device.Device_Name.empty())
        return "OK";
    msgCmt(app, "MCUを選んでください。", "");
    app.host().MsgBox("MCUを選んでください。", forms::vbExclamation | forms::vbOKOnly, "ｲﾝﾌｫﾒｰｼｮﾝ");
    app.frmMain().Combo_device.SetFocus();
    return "NG";
}

} // namespace corvex::Module1
