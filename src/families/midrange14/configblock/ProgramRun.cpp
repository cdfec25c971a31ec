// The configuration-block design's programming run: device check, blank check and the overwrite
// question, both erases, program memory and EEPROM written and verified, the chip's own
// configuration words collected, the configuration written and verified, the summary with the
// counters. Each way out logs this run's outcome. From the extended window's program-memory button
// the EEPROM is neither erased, written nor verified, and the run ends without a summary.
#include "families/midrange14/configblock/ConfigBlock.h"

#include "app/App.h"
#include "core/ops/StatusLine.h"
#include "core/ops/StatusShown.h"
#include "families/midrange14/ConfigSpace.h"
#include "families/midrange14/Programming.h"
#include "run/OperationLog.h"
#include "run/OverwriteQuestion.h"
#include "run/ProgrammingSummary.h"

namespace corvex::families::midrange14::configblock {

namespace {

// The run's pause before each write, verification and configuration step.
constexpr int kStepPauseMs = 50;

bool stop(App& app, std::string_view text) {
    Module1::msgCmt(app, text, "");
    return false;
}

struct BlankStop {
    std::string StepResults::*result;
    std::string_view text;
};

constexpr BlankStop kBlankStops[] = {
    {&StepResults::PGM_Step_Result,
     "プログラミング..........ブランクチェック終了（ＦＳＬＡＨプログラムメモリー）通信エラー。"},
    {&StepResults::EE_Step_Result,
     "プログラミング..........ブランクチェック終了（ＥＥＰＲＯＭデータメモリー）通信エラー。"},
    {&StepResults::CFG_Step_Result,
     "プログラミング..........ブランクチェック終了（コンフィギュレーションワード）通信エラー。"},
};

// The blank check (unless the menu skips it) and, for a chip that is not blank, the
// overwrite question; false when the run stops.
bool blankOrConfirmed(App& app, const Profile& sheet) {
    const auto& main = app.frmMain();
    if (main.mnuBlankSkip.Enabled() && main.mnuBlankSkip.Checked())
        return true;
    RunState& run = app.run;
    announceStep(app, "プログラミング..........ブランクチェック中..........");
    run.steps.PGM_Step_Result = configblock::Blank_PGM(app, sheet);
    run.steps.EE_Step_Result = configblock::Blank_EE(app, sheet);
    run.steps.CFG_Step_Result = configblock::Blank_CFG(app, sheet);
    for (const BlankStop& blank : kBlankStops)
        if (run.steps.*blank.result == "ER" || run.steps.*blank.result == "NG")
            return stop(app, blank.text);
    if (run.steps.PGM_Step_Result + run.steps.EE_Step_Result + run.steps.CFG_Step_Result ==
        "YBYBYB") {
        Module1::msgCmt(
            app, "プログラミング..........ブランクチェック終了。　デバイスは消去されています。",
            "");
        return true;
    }
    Module1::msgCmt(
        app,
        "プログラミング..........ブランクチェック終了。　デバイスにコードが書き込まれています。",
        "");
    if (run::askOverwrite(app, run.protect.CP_Status == "CP"
                                   ? "書込み済みです。(コードプロテクトされています｡)"
                                   : "書込み済みです。"))
        return true;
    return stop(app, "プログラミング..........上書き操作をキャンセルしました。");
}

// Program memory with the configuration words, then the EEPROM; from the extended window the
// EEPROM keeps what it holds, for the run neither writes nor verifies it.
bool erased(App& app, const Profile& sheet) {
    RunState& run = app.run;
    announceStep(app, "プログラミング..........チップイレース(コードプロテクト解除)中..........");
    run.steps.PGM_Step_Result = configblock::Erase_PGM(app, sheet);
    run.steps.EE_Step_Result = run.control.Ext_PGM_Flag ? "OK" : configblock::Erase_EE(app, sheet);
    if (run.steps.PGM_Step_Result + run.steps.EE_Step_Result != "OKOK")
        return stop(app, "プログラミング..........チップイレース(コードプロテクト解除)　失敗。");
    Module1::msgCmt(app, "プログラミング..........チップイレース(コードプロテクト解除)　成功。",
                    "");
    return true;
}

// A step announced after the run's pause; false (with failed on the status line) when its
// result is not "OK".
template <typename Step>
bool ran(App& app, std::string& result, std::string_view announce, std::string_view failed,
         Step step) {
    announceStep(app, announce, kStepPauseMs);
    result = step();
    if (result == "OK")
        return true;
    Module1::msgCmt(app, failed, "");
    return false;
}

// How a run went: stopped by a step, or through to its end with the text of the first
// verification that failed (empty when every one passed).
struct RunEnd {
    bool ended = false;
    std::string failedVerification;
};

// The writes and verifications after the erase; not ended when a write or the collection of
// the chip's words stopped the run.
RunEnd writtenAndVerified(App& app, const Profile& sheet) {
    RunState& run = app.run;
    const bool eeprom = !run.control.Ext_PGM_Flag;
    RunEnd end{.ended = true, .failedVerification = {}};
    const auto verified = [&](std::string& result, std::string_view announce,
                              std::string_view failed, auto step) {
        if (!ran(app, result, announce, failed, step) && end.failedVerification.empty())
            end.failedVerification = failed;
    };
    if (!ran(app, run.steps.PGM_Step_Result,
             "プログラミング..........ＦＬＡＳＨプログラムメモリーのプログラミング中..........",
             "プログラミング..........ＦＬＡＳＨプログラムメモリーのプログラミングに失敗しました。",
             [&] { return configblock::Write_PGM(app, sheet); }))
        return {};
    if (eeprom &&
        !ran(app, run.steps.EE_Step_Result,
             "プログラミング..........ＥＥＰＲＯＭデータメモリーのプログラミング中..........",
             "プログラミング..........ＥＥＰＲＯＭデータメモリーのプログラミングに失敗しました。",
             [&] { return configblock::Write_EE(app, sheet, Alone::No); }))
        return {};
    verified(run.steps.PGM_Result,
             "プログラミング..........ＦＬＡＳＨプログラムメモリーのベリファイ中..........",
             "プログラミング..........ＦＬＡＳＨプログラムメモリーのベリファイに失敗しました。",
             [&] { return configblock::Verify_PGM(app, sheet); });
    if (eeprom)
        verified(run.steps.EE_Result,
                 "プログラミング..........ＥＥＰＲＯＭデータメモリーのベリファイ中..........",
                 "プログラミング..........ＥＥＰＲＯＭデータメモリーのベリファイに失敗しました。",
                 [&] { return configblock::Verify_EE(app, sheet); });
    if (!ran(app, run.steps.CFG_Step_Result,
             "プログラミング..........コンフィグレーションワードの固定データ収集中..........",
             "プログラミング..........コンフィグレーションワードの修正データ収集に失敗しました。",
             [&] { return configblock::Read_CFG_Fixed(app, sheet); }) ||
        !ran(app, run.steps.CFG_Step_Result,
             "プログラミング..........コンフィギュレーションワードのプログラミング中..........",
             "プログラミング..........コンフィグレーションワードのプログラミングに失敗しました。",
             [&] { return configblock::Write_CFG(app, sheet); }))
        return {};
    verified(run.steps.CFG_Result,
             "プログラミング..........コンフィギュレーションワードのベリファイ中..........",
             "プログラミング..........コンフィギュレーションワードのベリファイに失敗しました。",
             [&] { return configblock::Verify_CFG(app, sheet); });
    return end;
}

// The run up to its summary.
RunEnd programRun(App& app, const Profile& sheet) {
    RunState& run = app.run;
    run.steps.CFG_Step_Result = Device_ID_Check(app, sheet);
    if (run.steps.CFG_Step_Result == "NG" || !blankOrConfirmed(app, sheet) || !erased(app, sheet))
        return {};
    ++run.counters.Pgm_Count;
    return writtenAndVerified(app, sheet);
}

// The summary of a run that got through its verifications: every area verified passes.
void summarise(App& app) {
    static constexpr std::string_view kPassing[] = {"OKOKOK"};
    const StepResults& steps = app.run.steps;
    const run::AreaLine lines[] = {
        {"ＦＬＡＳＨコードメモリ　　　", "=　 ", steps.PGM_Result},
        {"ＥＥＰＲＯＭデータメモリ　", "=　 ", steps.EE_Result},
        {"コンフィグレーションワード", "= 　", steps.CFG_Result},
    };
    run::summariseProgramming(app, {.passing = kPassing, .lines = lines});
}

} // namespace

void Program_All(App& app, const Profile& sheet) {
    beginProgrammingRun(app, sheet, "--");
    RunState& run = app.run;
    const RunEnd end = programRun(app, sheet);
    const bool summarised = end.ended && !run.control.Ext_PGM_Flag;
    if (summarised)
        summarise(app);
    // The log line says how this run ended: its summary, the text it stopped with, or, for a
    // run from the extended window, the first verification that failed.
    const std::string shown = statusShown(app);
    run::writeProgrammingLine(app, !end.ended || summarised || end.failedVerification.empty()
                                       ? shown
                                       : end.failedVerification);
}

} // namespace corvex::families::midrange14::configblock
