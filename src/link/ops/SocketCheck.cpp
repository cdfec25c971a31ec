#include "link/ops/SocketCheck.h"

#include "app/App.h"
#include "core/ops/StatusLine.h"
#include "link/ops/ConfigurationRows.h"
#include "link/ops/DeviceExchange.h"
#include "link/ops/MainPort.h"
#include "link/ops/SocketIdTable.h"

namespace corvex::Mod_MCU {

namespace {

using pgmtype::Key;

// The keys whose chips have no ID to check: only the mode letter goes out.
constexpr bool hasNoIdCheck(Key key) {
    switch (key) {
    case Key::k10F2:
    case Key::k5X28:
    case Key::k5X18:
    case Key::k12C5:
    case Key::k18F_00:
        return true;
    default:
        return false;
    }
}

// The letters of the ID read: the configuration-memory read of the 14-bit keys; a key the
// program does not serve sends its parameters right after the mode letter.
constexpr std::string_view idReadLetters(Key key) {
    switch (key) {
    case Key::k12C6:
    case Key::k12F6:
    case Key::EPROM:
    case Key::EPROM2:
    case Key::FLASH0:
    case Key::FLASH1:
    case Key::FLASH2:
    case Key::FLASH4:
    case Key::FLASH4_9:
    case Key::FLASH8:
    case Key::BRD877:
        return link::configurationLetters(key);
    default:
        break;
    }
    return "";
}

constexpr link::Exchange kModeLetterOnly{};

constexpr std::string_view kOtherChipText =
    "指定しているマイコンとソケットにセットしているマイコンの種類が違います。";

std::string askToGoOn(App& app) {
    Module1::msgCmt(app, kOtherChipText, "");
    const std::string text = std::string(kOtherChipText) + "\r\n\r\n" +
                             "　継続する時は、　　『ＯＫ』　　 を押してください。" + "\r\n" +
                             "　中止する時は、『キャンセル』　を押してください。";
    const int answer =
        app.host().MsgBox(text, forms::vbOKCancel | forms::vbCritical | forms::vbDefaultButton2,
                          "書込みマイコンの種類の確認");
    return answer == forms::vbOK ? "OK" : "NG";
}

} // namespace

void Socket_Check(App& app, std::string& result) {
    Module1::msgCmt_Add(app, "ソケット確認中.....", "");
    link::DoEvents(app);
    const Key key = pgmtype::keyOf(app.device.values.PGM_TYPE);
    if (hasNoIdCheck(key)) {
        link::runDeviceExchange(app, kModeLetterOnly);
        result = "OK";
        return;
    }
    const link::Outcome reply =
        link::runDeviceExchange(app, link::configurationBlockRead(idReadLetters(key)));
    if (!reply.ok()) {
        Module1::msgCmt(app,
                        link::dataMissing(reply)
                            ? "ソケット確認失敗。　　読み出しデータ不足。"
                            : "ソケット確認失敗。　　終了コードを受信できませんでした。",
                        "");
        result = "NG";
        return;
    }
    const std::uint16_t id =
        link::socketIdKey(link::byteAt(reply.bytes, 12), link::byteAt(reply.bytes, 13));
    if (id == 0) {
        Module1::msgCmt(app, "redマイコンがソケットに正しくセットされていません。",
                        "キットの組立て直後の場合は、製作にミスがある可能性があります。メニュー"
                        "バー ⇒ ヘルプ ⇒ 製作確認資料をご覧になり確認を行ってください。");
        result = "NG";
        return;
    }
    const auto expected = link::expectedSocketId(app.frmMain().Combo_device.Text());
    if (!expected || *expected == id) {
        Module1::msgCmt(app, "ソケット確認終了。", "");
        result = "OK";
        return;
    }
    result = askToGoOn(app);
}

} // namespace corvex::Mod_MCU
