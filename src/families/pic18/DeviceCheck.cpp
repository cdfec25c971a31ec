#include "families/pic18/DeviceCheck.h"

#include "core/model/HexDigits.h"
#include "core/ops/StatusLine.h"
#include "link/ops/ChipInSocket.h"
#include "link/ops/DeviceExchange.h"

namespace corvex::families::pic18 {

std::string devidText(std::uint32_t id, std::uint32_t rev) {
    std::string text = "[DEVID1:0x";
    appendHexByte(text, static_cast<std::uint8_t>(id >> 8));
    appendHexByte(text, static_cast<std::uint8_t>(id));
    text += " , DEVID2:0x";
    appendHexByte(text, static_cast<std::uint8_t>(rev));
    return text + "]";
}

std::string Device_ID_Check(App& app, const Profile& profile) {
    Module1::msgCmt(app, "デバイスチェック中..........", "");
    app.host().DoEvents();
    const link::Outcome reply = link::runDeviceExchange(app, profile.exchanges.deviceIdCheck);
    if (!reply.ok()) {
        Module1::msgCmt(app, "モジュールチェック失敗。　　終了コードを受信できませんでした。", "");
        return "NG";
    }
    if (profile.rejectsErasedId && reply.bytes[0] == 0xFF && reply.bytes[1] == 0xFF) {
        Module1::msgCmt(app, "redモジュールチェック失敗", "");
        return "NG";
    }
    const auto& values = app.device.values;
    const auto mask = static_cast<std::uint32_t>(values.DEVID1);
    const std::uint32_t low = reply.bytes[0];
    const std::uint32_t rev = low & mask & 0xFF;
    const std::uint32_t id = (std::uint32_t{reply.bytes[1]} << 8 | (low & ~mask & 0xFF)) & 0xFFFF;
    app.run.identity.Devid_Text = devidText(id, rev);
    // An ID of 0 is no chip in the socket, whatever the device's expected ID.
    return link::judgeChipInSocket(
        app,
        {.expected = id != 0 && id == static_cast<std::uint32_t>(values.Devid_Value),
         .seated = id != 0},
        {.matched = "書込みマイコンの種類の確認終了。",
         .idText = profile.deviceCheckShowsId ? app.run.identity.Devid_Text : ""});
}

} // namespace corvex::families::pic18
