#include "families/midrange14/BlankChecks.h"

#include "app/App.h"
#include "core/ops/BufferViews.h"
#include "core/ops/ControlLock.h"
#include "core/ops/StatusLine.h"
#include "families/midrange14/AreaReply.h"
#include "families/midrange14/ConfigSpace.h"
#include "families/midrange14/Exchanges.h"
#include "families/midrange14/RunResults.h"
#include "run/OperationLog.h"

#include <chrono>

namespace corvex::families::midrange14 {

namespace {

// The sheet's blank letters and the word count (argument 0, two bytes): the AND of the
// words, high byte first, and the end mark. The board reads the whole memory before it
// answers: half a minute and a millisecond a word is far more than any of these chips needs.
constexpr link::Exchange programBlank(const Profile& sheet, std::uint32_t words) {
    return {
        .opening = sheet.opening.frame,
        .letters = sheet.letters.programBlank,
        .fields = {link::Field::arg(0, 2)},
        .reply = link::ReplyForm::Bytes,
        .length = link::Count::fixed(3),
        .bound = link::Bound::total(std::chrono::seconds(30) + std::chrono::milliseconds(words)),
        .endMark = true,
    };
}

// The state text of an area in the report box: 20 characters either way.
std::string stateText(const std::string& result) {
    std::string text = result == "YB" ? "：　ブランク。" : "：　消去されていません。";
    for (int i = result == "YB" ? 13 : 8; i > 0; --i)
        text += "　";
    return text;
}

std::string reportBox(App& app, const Profile& profile, const std::string& program,
                      const std::string& eeprom, const std::string& config) {
    std::string box = "プログラムメモリ\t" + stateText(program) + "\r\n";
    if (app.device.values.EEPROM_BYTE != 0 && profile.eeprom == EepromReach::Full)
        box += "ＥＥＰＲＯＭデータメモリ\t" + stateText(eeprom) + "\r\n";
    box += "ＣＯＮＦＩＧ　，　ＩＤ\t" + stateText(config) + "\r\n";
    if (app.run.protect.CP_Status == "CP")
        box += "このデバイスはコードプロテクトされています。";
    return box;
}

} // namespace

std::string Blank_PGM(App& app, const Profile& profile) {
    Module1::msgCmt(app, "ブランクチェック中..........プログラムメモリー", "");
    const auto words = static_cast<std::uint32_t>(app.device.values.PGM_SIZE_WORD);
    const link::Outcome reply =
        runExchange(app, profile, programBlank(profile, words), {.args = {words}});
    if (!reply.ok()) {
        Module1::msgCmt(
            app, "プログラムメモリブランクチェック失敗。　　終了コードを受信できませんでした。",
            "");
        return "ER";
    }
    return reply.bytes[0] == 0x3F && reply.bytes[1] == 0xFF ? "YB" : "NB";
}

std::string Blank_EE(App& app, const Profile& profile) {
    const std::size_t locations = eepromLocations(app);
    if (locations == 0)
        return "--";
    Module1::msgCmt(app, "ブランクチェック中..........ＥＥＰＲＯＭメモリ", "");
    RunState& run = app.run;
    run.boardAnds.EE_And_Hi = 0x3F;
    run.boardAnds.EE_And_Lo = 0xFF;
    const link::Outcome reply = runExchange(app, profile, eepromRead(profile),
                                            {.args = {static_cast<std::uint32_t>(locations)}});
    if (!reply.ok()) {
        Module1::msgCmt(
            app,
            reply.why == link::Why::NoEndMark
                ? "ＥＥＰＲＯＭデータメモリブランクチェック失敗。　　"
                  "終了コードを受信できませんでした。"
                : "ＥＥＰＲＯＭデータメモリブランクチェック失敗。　　読み出しデータ不足。",
            "");
        return "ER";
    }
    foldWords(reply.bytes, locations, run.boardAnds.EE_And_Hi, run.boardAnds.EE_And_Lo);
    return run.boardAnds.EE_And_Lo == 0xFF ? "YB" : "NB";
}

std::string blankEeprom(App& app, const Profile& profile) {
    return profile.eeprom == EepromReach::Full ? Blank_EE(app, profile) : "--";
}

void Blank_All(App& app, const Profile& profile) {
    Module1::Control_Disable(app);
    app.frmMain().MousePointer = forms::vbHourglass;
    Module1::msgCmt(app, "ブランクチェック中..........", "");
    Module1::PGM_Display(app);
    const std::string program = Blank_PGM(app, profile);
    const std::string eeprom = blankEeprom(app, profile);
    const std::string config = Blank_CFG(app, profile);
    const std::string joined = joinedResults(profile, program, eeprom, config);
    if (program == "ER" || eeprom == "ER" || config == "ER") {
        Module1::msgCmt(app, "red通信エラーが発生しました。\r\n", "");
    } else if (joinedBlank(profile, joined)) {
        Module1::msgCmt(app, "デバイスは消去されています。\r\n", "");
    } else {
        Module1::msgCmt(app, "redデバイスは消去されてません。\r\n", "");
        app.host().MsgBox(reportBox(app, profile, program, eeprom, config),
                          forms::vbOKOnly | forms::vbExclamation, "ブランクチェック");
    }
    run::writeEndLine(app, run::kBlankEndText);
}

} // namespace corvex::families::midrange14
