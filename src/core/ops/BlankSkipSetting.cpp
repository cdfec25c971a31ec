#include "core/ops/BlankSkipSetting.h"

#include "app/App.h"

#include <algorithm>
#include <string_view>

namespace corvex::Module1 {

namespace {

bool flashFamily(std::string_view Device_Name) {
    constexpr std::string_view families[] = {"PIC12F", "PIC16F", "QX-BRD", "PIC10F", "PIC18F"};
    return std::any_of(std::begin(families), std::end(families),
                       [&](std::string_view f) { return Device_Name.starts_with(f); });
}

} // namespace

void BlankSkip_Setting(App& app) {
    auto& frm = app.frmMain();
    constexpr std::string_view program = "プログラム(&P)";
    const bool flash = flashFamily(app.device.Device_Name);
    frm.Command_program.Caption = flash && frm.mnuBlankSkip.Checked()
                                      ? std::string(program) + "\r\nﾌﾞﾗﾝｸﾁｪｯｸ ｽｷｯﾌﾟ"
                                      : std::string(program);
    frm.mnuBlankSkip.Enabled = flash;
    frm.Cmd_Extend_Program.Enabled = flash;
}

} // namespace corvex::Module1
