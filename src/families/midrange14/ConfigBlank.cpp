#include "app/App.h"
#include "core/ops/StatusLine.h"
#include "families/midrange14/ConfigSpace.h"
#include "families/midrange14/ConfigSpaceReply.h"
#include "families/midrange14/Exchanges.h"

namespace corvex::families::midrange14 {

namespace {

constexpr std::string_view kChecking = "ブランクチェック中..........コンフィグ・ＩＤワード";
constexpr std::string_view kNoEndMark = "コンフィギュレーションワードブランクチェック失敗。　　"
                                        "終了コードを受信できませんでした。";
constexpr std::string_view kProtected = "このデバイスはコードプロテクトされています。";

} // namespace

std::string Blank_CFG(App& app, const Profile& profile) {
    Module1::msgCmt(app, kChecking, "");
    // The "@" goes out before any data: the board sends the whole reply on it.
    const std::size_t words = profile.layout.blankCheckWords();
    const link::Outcome reply =
        runExchange(app, profile, configSpaceRead(profile, words, link::AckPolicy::before()));
    if (!reply.ok()) {
        Module1::msgCmt(app, kNoEndMark, "");
        return "ER";
    }
    // The calibration words, when the check reads that far.
    app.run.kept.Calib_Words_Read = calibrationWordsOf(reply.bytes, profile.layout, words);
    app.run.protect.CP_Status = "--";
    if (codeProtected(reply.bytes, app.device.values.CP)) {
        app.run.protect.CP_Status = "CP";
        Module1::msgCmt(app, kProtected, "");
    }
    // The ID words and the configuration words the sheet names; erased, or the configuration
    // word's own mask.
    const WordAnds ands = andsOf(reply.bytes, profile.layout.blankWords);
    app.run.boardAnds.CFG_And_Hi = ands.high;
    app.run.boardAnds.CFG_And_Lo = ands.low;
    const bool blank = (ands.high == 0x3F && ands.low == 0xFF) ||
                       (ands.high << 8 | ands.low) == app.device.values.config.CFG_Mask[1];
    return blank ? "YB" : "NB";
}

} // namespace corvex::families::midrange14
