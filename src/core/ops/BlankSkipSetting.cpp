#include "core/ops/BlankSkipSetting.h"

#include "app/App.h"
#include "device/model/DeviceTable.h"

namespace corvex::Module1 {

void BlankSkip_Setting(App& app) {
    auto& frm = app.frmMain();
    constexpr std::string_view program = "プログラム(&P)";
    const bool flash = deviceHas(app.device.Device_Name, DeviceTrait::BlankSkip);
    frm.Command_program.Caption = flash && frm.mnuBlankSkip.Checked()
                                      ? std::string(program) + "\r\nﾌﾞﾗﾝｸﾁｪｯｸ ｽｷｯﾌﾟ"
                                      : std::string(program);
    frm.mnuBlankSkip.Enabled = flash;
    frm.Cmd_Extend_Program.Enabled = flash;
}

} // namespace corvex::Module1
