#include "families/pic18/PIC18_DeviceCheck.h"

#include "core/model/HexDigits.h"
#include "core/ops/StatusLine.h"
#include "families/pic18/PIC18_Exchanges.h"
#include "link/ops/DeviceExchange.h"

namespace corvex::pic18 {

namespace {

constexpr std::string_view kOtherDevice =
    "指定しているマイコンとソケットにセットしているマイコンの種類が違います。";

std::string askToGoOn(App& app) {
    const std::string& devid = app.run.Devid_Text;
    Module1::msgCmt(app, std::string(kOtherDevice) + devid, "");
    const std::string prompt = std::string(kOtherDevice) + "\r\n" + devid + "\r\n" +
                               "　継続する時は、　　『ＯＫ』　　 を押してください。\r\n" +
                               "　中止する時は、『キャンセル』　を押してください。";
    const int answer =
        app.host().MsgBox(prompt, forms::vbOKCancel | forms::vbCritical | forms::vbDefaultButton2,
                          "書込みマイコンの種類の確認");
    return answer == forms::vbOK ? "OK" : "NG";
}

} // namespace

std::string devidText(std::uint32_t id, std::uint32_t rev) {
    std::string text = "[DEVID1:0x";
    appendHexByte(text, static_cast<std::uint8_t>(id >> 8));
    appendHexByte(text, static_cast<std::uint8_t>(id));
    text += " , DEVID2:0x";
    appendHexByte(text, static_cast<std::uint8_t>(rev));
    return text + "]";
}

std::string Device_ID_Check(App& app) {
    Module1::msgCmt(app, "デバイスチェック中..........", "");
    app.host().DoEvents();
    const link::Outcome reply = link::runDeviceExchange(app, kDeviceIdCheck);
    if (!reply.ok()) {
        Module1::msgCmt(app, "モジュールチェック失敗。　　終了コードを受信できませんでした。", "");
        return "NG";
    }
    const auto& values = app.device.values;
    const auto mask = static_cast<std::uint32_t>(values.DEVID1);
    const std::uint32_t low = reply.bytes[0];
    const std::uint32_t rev = low & mask & 0xFF;
    const std::uint32_t id = (std::uint32_t{reply.bytes[1]} << 8 | (low & ~mask & 0xFF)) & 0xFFFF;
    app.run.Devid_Text = devidText(id, rev);
    if (id == static_cast<std::uint32_t>(values.Devid_Value)) {
        Module1::msgCmt(app, "書込みマイコンの種類の確認終了。", "");
        return "OK";
    }
    if (id == 0) {
        Module1::msgCmt(app, "redマイコンがソケットに正しくセットされていません。",
                        "キットの組立て直後の場合は、製作にミスがある可能性があります。メニューバー"
                        " ⇒ ヘルプ ⇒ 製作確認資料をご覧になり確認を行ってください。　　" +
                            app.run.Devid_Text);
        return "NG";
    }
    return askToGoOn(app);
}

} // namespace corvex::pic18
