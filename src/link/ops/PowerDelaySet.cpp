/*
 * Sends the selected device's power-on delay byte to the board and requires the first echoed byte
 * to equal it. A failed exchange and a mismatched echo each get their own status text and NG. On
 * success the delay is shown and the code sleeps 500 on the app clock before returning OK.
 */
#include "core/ops/StatusLine.h"
#include "link/ops/LinkExchanges.h"
#include "link/ops/Mod_MCU.h"
#include "link/wire/ExchangeRun.h"

namespace corvex::Mod_MCU {

std::string Power_Delay_Set(App& app) {
    const std::uint8_t delay = app.device.values.VDD_VPP_DELAY;
    const link::Outcome echo = link::run(app.wire(), link::kPowerDelay, {.args = {delay}});
    if (!echo.ok()) {
        Module1::msgCmt(app, "電源印加遅延時間を設定でタイムアウトが発生しました。", "");
        return "NG";
    }
    if (link::byteAt(echo.bytes, 0) != delay) {
        Module1::msgCmt(app, "電源印加遅延時間を設定で返信データが一致しませんでした。", "");
        return "NG";
    }
    Module1::msgCmt(app, "電源印加遅延時間　設定＝ " + std::to_string(delay) + " ミリ秒", "");
    app.clock().sleep(500);
    return "OK";
}

} // namespace corvex::Mod_MCU
