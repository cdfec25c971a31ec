// The configuration-block design's blank checks: program memory by the board's AND of its words,
// the data EEPROM and the configuration space read and ANDed here, and the blank-check button's run
// with its report box and log line.
#include "families/midrange14/configblock/ConfigBlock.h"

#include "app/App.h"
#include "core/ops/ControlLock.h"
#include "core/ops/StatusLine.h"
#include "families/midrange14/AreaReply.h"
#include "families/midrange14/BlankChecks.h"
#include "families/midrange14/ConfigSpaceReply.h"
#include "families/midrange14/Exchanges.h"
#include "families/midrange14/configblock/Replies.h"
#include "run/OperationLog.h"

namespace corvex::families::midrange14::configblock {

namespace {

constexpr ReplyTexts kEepromTexts{
    "ＥＥＰＲＯＭデータメモリのブランクチェック中に通信エラーが発生しました。",
    "ＥＥＰＲＯＭデータメモリのブランクチェックでエラーが発生しました。"};
constexpr ReplyTexts kConfigTexts{
    "コンフィグ・ＩＤワードのブランクチェック中に通信エラーが発生しました。",
    "コンフィグ・ＩＤワードのブランクチェックでエラーが発生しました。"};

// "ER" for a reply that did not come in time, "NG" for one without its end mark.
std::string failureOf(const link::Outcome& reply) {
    return reply.why == link::Why::NoEndMark ? "NG" : "ER";
}

// An area's state in the report box, 16 characters.
std::string stateText(const std::string& result) {
    return result == "YB" ? "ブランク　　　　　　　　　　　　" : "コード書込済み　　　　　　　　　";
}

std::string reportBox(const std::string& program, const std::string& eeprom,
                      const std::string& config) {
    std::string box = "ＦＬＡＳＨプログラムメモリー\t：　" + stateText(program) + "\r\n";
    box += "ＥＥＰＲＯＭデーターメモリー\t：　" + stateText(eeprom) + "\r\n";
    box += "コンフィグレーションワード　\t：　" + stateText(config) + "\r\n";
    for (int i = 0; i < 28; ++i)
        box += "　";
    return box;
}

bool failed(const std::string& result) {
    return result == "ER" || result == "NG";
}

} // namespace

std::string Blank_PGM(App& app, const Profile& sheet) {
    const std::string result = midrange14::Blank_PGM(app, sheet);
    if (result == "YB")
        Module1::msgCmt(app, "プログラムメモリは消去されています。", "");
    else if (result == "NB")
        Module1::msgCmt(app, "プログラムメモリにコードが書き込まれています。", "");
    return result;
}

std::string Blank_EE(App& app, const Profile& sheet) {
    announceStep(app, "ブランクチェック中..........ＥＥＰＲＯＭデーターメモリ");
    RunState& run = app.run;
    run.boardAnds.EE_And_Hi = 0x3F;
    run.boardAnds.EE_And_Lo = 0xFF;
    const std::size_t locations = eepromLocations(app);
    const link::Outcome reply = runExchange(app, sheet, eepromRead(sheet),
                                            {.args = {static_cast<std::uint32_t>(locations)}});
    if (!cameWhole(app, reply, kEepromTexts))
        return failureOf(reply);
    foldWords(reply.bytes, locations, run.boardAnds.EE_And_Hi, run.boardAnds.EE_And_Lo);
    if (run.boardAnds.EE_And_Lo != 0xFF) {
        Module1::msgCmt(app, "ＥＥＰＲＯＭデータメモリにコードが書き込まれています。", "");
        return "NB";
    }
    Module1::msgCmt(app, "ＥＥＰＲＯＭデータメモリは消去されています。", "");
    return "YB";
}

std::string Blank_CFG(App& app, const Profile& sheet) {
    RunState& run = app.run;
    run.protect.CP_Status = "--";
    announceStep(app, "ブランクチェック中..........コンフィグ・ＩＤワード");
    const link::Outcome reply = readConfigSpace(app, sheet);
    if (!cameWhole(app, reply, kConfigTexts))
        return failureOf(reply);
    // The ID words and the configuration word.
    const WordAnds ands = andsOf(reply.bytes, sheet.layout.blankWords);
    run.boardAnds.CFG_And_Hi = ands.high;
    run.boardAnds.CFG_And_Lo = ands.low;
    if (codeProtected(reply.bytes, app.device.values.CP)) {
        run.protect.CP_Status = "CP";
        Module1::msgCmt(app, "このデバイスはコードプロテクトされています。", "");
        return "";
    }
    const unsigned word = static_cast<unsigned>(ands.high << 8 | ands.low);
    if (word == 0x3FFF || word == static_cast<unsigned>(app.device.values.config.CFG_Mask[1])) {
        Module1::msgCmt(app, "コンフィグ・ＩＤワードは消去されています。", "");
        return "YB";
    }
    Module1::msgCmt(app, "コンフィグ・ＩＤワードにコードが書き込まれています。", "");
    return "NB";
}

void Blank_All(App& app, const Profile& sheet) {
    Module1::Control_Disable(app);
    app.frmMain().MousePointer = forms::vbHourglass;
    const std::string program = configblock::Blank_PGM(app, sheet);
    const std::string eeprom = configblock::Blank_EE(app, sheet);
    const std::string config = configblock::Blank_CFG(app, sheet);
    if (failed(program) || failed(eeprom) || failed(config)) {
        Module1::msgCmt(app, "ブランクチェック中にエラーが発生しました。", "");
    } else {
        if (app.run.protect.CP_Status == "CP") {
            Module1::msgCmt(app, "このＰＩＣはコードプロテクトされています。", "");
        } else if (program + eeprom + config == "YBYBYB") {
            Module1::msgCmt(app, "このＰＩＣは消去されています。", "");
        } else {
            Module1::msgCmt(app, "このＰＩＣには、コードが書き込まれています。", "");
            app.host().MsgBox(reportBox(program, eeprom, config),
                              forms::vbOKOnly | forms::vbExclamation, "ブランクチェック");
        }
        run::writeEndLine(app, run::kBlankEndText);
    }
}

} // namespace corvex::families::midrange14::configblock
