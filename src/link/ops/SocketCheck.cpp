#include "link/ops/SocketCheck.h"

#include "app/App.h"
#include "core/ops/StatusLine.h"
#include "link/ops/ChipInSocket.h"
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

} // namespace

std::string Socket_Check(App& app) {
    Module1::msgCmt_Add(app, "ソケット確認中.....", "");
    link::DoEvents(app);
    const Key key = pgmtype::keyOf(app.device.values.PGM_TYPE);
    if (hasNoIdCheck(key)) {
        link::runDeviceExchange(app, kModeLetterOnly);
        return "OK";
    }
    const link::Outcome reply =
        link::runDeviceExchange(app, link::configurationBlockRead(idReadLetters(key)));
    if (!reply.ok()) {
        Module1::msgCmt(app,
                        link::dataMissing(reply)
                            ? "ソケット確認失敗。　　読み出しデータ不足。"
                            : "ソケット確認失敗。　　終了コードを受信できませんでした。",
                        "");
        return "NG";
    }
    const std::uint16_t id =
        link::socketIdKey(link::byteAt(reply.bytes, 12), link::byteAt(reply.bytes, 13));
    // A device the table does not name passes without comparison.
    const auto expected = link::expectedSocketId(app.frmMain().Combo_device.Text());
    return link::judgeChipInSocket(
        app, {.expected = id != 0 && (!expected || *expected == id), .seated = id != 0},
        {.matched = "ソケット確認終了。"});
}

} // namespace corvex::Mod_MCU
