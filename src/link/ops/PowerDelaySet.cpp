#include "core/ops/StatusLine.h"
#include "link/ops/MainPort.h"
#include "link/ops/Mod_MCU.h"
#include "link/ops/WireReceive.h"
#include "link/ops/WireSend.h"

namespace corvex::Mod_MCU {

std::string Power_Delay_Set(App& app) {
    const std::uint8_t delay = app.device.values.VDD_VPP_DELAY;
    link::discardInput(app);
    app.link.Tx_Buffer.assign(1, 0);
    link::discardInput(app);
    link::sendLetters(app, "mD");
    link::sendByte(app, delay);

    if (!link::waitFor(app, 1, link::Bound::total(std::chrono::seconds(10))).complete()) {
        Module1::msgCmt(app, "電源印加遅延時間を設定でタイムアウトが発生しました。", "");
        return "NG";
    }
    if (link::byteAt(link::readInput(app), 0) != delay) {
        Module1::msgCmt(app, "電源印加遅延時間を設定で返信データが一致しませんでした。", "");
        return "NG";
    }
    Module1::msgCmt(app, "電源印加遅延時間　設定＝ " + std::to_string(delay) + " ミリ秒", "");
    app.clock().sleep(500);
    return "OK";
}

} // namespace corvex::Mod_MCU
