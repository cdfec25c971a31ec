#include "families/pic18/older/ConfigSpace.h"

#include "core/ops/PIC18_MODULE_Progress.h"
#include "core/ops/StatusLine.h"
#include "families/pic18/CodeProtect.h"
#include "families/pic18/ConfigSideViews.h"
#include "families/pic18/older/Exchanges.h"
#include "link/ops/DeviceExchange.h"
#include "link/ops/ReadTexts.h"

#include <algorithm>

namespace corvex::families::pic18::older {

namespace {

std::int32_t wordOf(const std::vector<std::uint8_t>& bytes, std::size_t k) {
    return bytes[2 * k - 1] << 8 | bytes[2 * k - 2];
}

// The words 1 to 7 of a configuration reply all erased.
bool wordsErased(App& app, const std::vector<std::uint8_t>& bytes) {
    const auto& config = app.device.values.config;
    for (std::size_t k = 1; k <= 7; ++k)
        if (!configErased(wordOf(bytes, k), config.CFG_Mask[k], config.CFG_Option[k]))
            return false;
    return true;
}

// How a reply that did not come whole is said after the area's text.
std::string_view shortfall(const link::Outcome& reply) {
    return reply.why == link::Why::NoEndMark ? "終了コードを受信できませんでした。"
                                             : "読み出しデータ不足。";
}

std::string blankFailed(App& app, const link::Outcome& reply) {
    Module1::msgCmt(app, "コンフィグ・ＩＤワードブランクチェック失敗。　　" +
                             std::string(shortfall(reply)));
    return "ER";
}

std::string readFailed(App& app, const link::Outcome& reply) {
    Module1::msgCmt(app, "redコンフィギュレーションワード読み出し失敗。　　" +
                             std::string(shortfall(reply)));
    return "NG";
}

link::Outcome readSide(App& app, const link::Exchange& row) {
    const link::Outcome reply = link::runDeviceExchange(app, row);
    PIC18_MODULE::msgProgressBar_Off(app);
    return reply;
}

} // namespace

bool configErased(std::int32_t word, std::int32_t mask, std::int32_t option) {
    const std::int32_t bits = (mask & 0xFFFF) | option;
    return (word & bits) == bits;
}

std::string Read_CFG(App& app, const Profile& profile) {
    announceStep(app, link::kConfigReadingStep);
    app.device.values.config.CFG_Read_Flag = true;
    const link::Outcome id = readSide(app, profile.rows.idRead);
    if (!id.ok())
        return readFailed(app, id);
    showId(app, id.bytes);
    const link::Outcome config = readSide(app, profile.rows.configRead);
    if (!config.ok())
        return readFailed(app, config);
    takeConfiguration(app, config.bytes, profile.engine.configMarks);
    auto& ands = app.run.boardAnds;
    ands.CFG_And_Hi = ands.CFG_And_Lo = wordsErased(app, config.bytes) ? 0xFF : 0;
    const link::Outcome devid = readSide(app, profile.rows.deviceIdRead);
    if (!devid.ok())
        return readFailed(app, devid);
    endConfigRead(app, devid.bytes, profile.engine.configReadSaysState);
    return "OK";
}

std::string Blank_CFG(App& app, const Profile& profile) {
    auto& ands = app.run.boardAnds;
    Module1::msgCmt(app, "ブランクチェック中..........コンフィグ・ＩＤワード.....");
    const link::Outcome id = link::runDeviceExchange(app, profile.rows.idBlank);
    if (!id.ok())
        return blankFailed(app, id);
    ands.CFG_And_Lo = 0xFF;
    for (std::size_t i = 0; i < 8; ++i)
        ands.CFG_And_Lo &= id.bytes[i];
    std::string result = ands.CFG_And_Lo == 0xFF ? "OK" : "NG";
    app.clock().sleep(20);
    const link::Outcome config = link::runDeviceExchange(app, profile.rows.configBlank);
    if (!config.ok())
        return blankFailed(app, config);
    if (!wordsErased(app, config.bytes))
        result = "NB";
    auto& cp = app.run.protect.CP_Status;
    cp = readRuleState(wordOf(config.bytes, 5), app.device.values.CP_MASK_CF5);
    if (const std::string_view protection = protectionText(cp); !protection.empty())
        Module1::msgCmt(app, protection);
    return result;
}

} // namespace corvex::families::pic18::older
