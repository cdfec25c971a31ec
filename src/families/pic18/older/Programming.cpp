#include "families/pic18/older/Runs.h"

#include "core/model/GeneralDate.h"
#include "core/ops/StatusLine.h"
#include "families/pic18/Blank.h"
#include "families/pic18/DeviceCheck.h"
#include "families/pic18/Program.h"
#include "families/pic18/Verify.h"
#include "families/pic18/Write.h"
#include "families/pic18/older/ConfigSpace.h"
#include "families/pic18/older/ProgramMemory.h"
#include "ui/ops/OperationLog.h"
#include "ui/ops/OverwriteQuestion.h"

#include <cmath>

namespace corvex::families::pic18::older {

namespace {

// The communication-error text of the first area whose blank check gave "ER"; empty when
// every answer came.
std::string_view blankErrorText(const StepResults& steps) {
    if (steps.PGM_Step_Result == "ER")
        return "プログラミング..........ブランクチェック終了（ＦＳＬＡＨプログラムメモリー）"
               "通信エラー。";
    if (steps.EE_Step_Result == "ER")
        return "プログラミング..........ブランクチェック終了（ＥＥＰＲＯＭデータメモリー）"
               "通信エラー。";
    if (steps.CFG_Step_Result == "ER")
        return "プログラミング..........ブランクチェック終了（コンフィギュレーションワード）"
               "通信エラー。";
    return {};
}

// The blank checks and, for a written chip, the overwrite question; false when the run stops.
bool blankOrConsented(App& app, const OlderProfile& profile) {
    auto& steps = app.run.steps;
    announceStep(app, "プログラミング..........ブランクチェック中..........");
    steps.PGM_Step_Result = steps.EE_Step_Result = steps.CFG_Step_Result = "--";
    steps.PGM_Step_Result = Blank_PGM(app, profile);
    // The extended window's run does not look at the data EEPROM.
    if (app.run.control.Ext_PGM_Flag)
        steps.EE_Step_Result = "OK";
    else
        steps.EE_Step_Result = pic18::Blank_EE(app, profile.engine);
    steps.CFG_Step_Result = Blank_CFG(app, profile);
    if (const std::string_view error = blankErrorText(steps); !error.empty()) {
        app.clock().sleep(100);
        Module1::msgCmt(app, error);
        return false;
    }
    if (steps.PGM_Step_Result + steps.EE_Step_Result + steps.CFG_Step_Result == "OKOKOK") {
        Module1::msgCmt(
            app, "プログラミング..........ブランクチェック終了。　デバイスは消去されています。");
        return true;
    }
    Module1::msgCmt(
        app,
        "プログラミング..........ブランクチェック終了。　デバイスにコードが書き込まれています。");
    if (ui::askOverwrite(app, app.run.protect.CP_Status == "--"
                                  ? "書込み済みです。"
                                  : "書込み済みです。(コードプロテクトされています｡)"))
        return true;
    Module1::msgCmt(app, "プログラミング..........上書き操作をキャンセルしました。");
    return false;
}

// A step of the run after the chip erase: its text, the pause before it, the procedure and
// where its result goes, the text when the result is not "OK", and whether that ends the run
// (a failed write does; a failed verification is said and the run goes on).
struct Step {
    std::string_view text;
    int pauseMs;
    std::string (*run)(App&, const OlderProfile&);
    std::string StepResults::*result;
    std::string_view failed;
    bool endsRun;
    // Left out of the extended window's run without its configuration flag.
    bool configuration = false;
};

std::string writeProgram(App& app, const OlderProfile& profile) {
    return Write_PGM(app, profile);
}
std::string writeData(App& app, const OlderProfile& profile) {
    return writeEeprom(app, profile.engine, wholeEeprom(app));
}
std::string verifyData(App& app, const OlderProfile& profile) {
    return verifyEeprom(app, profile.engine, wholeEeprom(app));
}
std::string writeIdAndConfig(App& app, const OlderProfile& profile) {
    return writeConfig(app, profile.engine, "ＩＤ・ＣＯＮＦＩＧのプログラミングに成功しました。");
}
std::string verifyIdAndConfig(App& app, const OlderProfile& profile) {
    // A state left by the blank check says nothing about what was just written.
    app.run.protect.CP_Status = "--";
    return Verify_CFG(app, profile.engine).result;
}

constexpr Step kSteps[] = {
    {"プログラミング..........ＦＬＡＳＨプログラムメモリーのプログラミング中..........", 100,
     writeProgram, &StepResults::PGM_Step_Result,
     "プログラミング..........ＦＬＡＳＨプログラムメモリーのプログラミングに失敗しました。", true},
    {"プログラミング..........ＥＥＰＲＯＭデータメモリーのプログラミング中..........", 100,
     writeData, &StepResults::EE_Step_Result,
     "プログラミング..........ＥＥＰＲＯＭデータメモリーのプログラミングに失敗しました。", true},
    {"プログラミング..........ＦＬＡＳＨプログラムメモリーのベリファイ中..........", 100,
     Verify_PGM, &StepResults::PGM_Result,
     "プログラミング..........ＦＬＡＳＨプログラムメモリーのベリファイに失敗しました。", false},
    {"プログラミング..........ＥＥＰＲＯＭデータメモリーのベリファイ中..........", 100, verifyData,
     &StepResults::EE_Result,
     "プログラミング..........ＥＥＰＲＯＭデータメモリーのベリファイに失敗しました。", false},
    {"プログラミング..........コンフィギュレーションワードのプログラミング中..........", 200,
     writeIdAndConfig, &StepResults::CFG_Step_Result,
     "プログラミング..........コンフィグレーションワードのプログラミングに失敗しました。", true,
     true},
    {"プログラミング..........コンフィギュレーションワードのベリファイ中..........", 200,
     verifyIdAndConfig, &StepResults::CFG_Result,
     "プログラミング..........コンフィギュレーションワードのベリファイに失敗しました。", false,
     true},
};

// From the device check to the last verification; false when the run stopped before its
// summary.
bool programRun(App& app, const OlderProfile& profile) {
    auto& run = app.run;
    auto& main = app.frmMain();
    run.steps.CFG_Step_Result = Device_ID_Check(app, profile.engine);
    if (run.steps.CFG_Step_Result == "NG")
        return false;
    if (!(main.mnuBlankSkip.Enabled() && main.mnuBlankSkip.Checked()) &&
        !blankOrConsented(app, profile))
        return false;
    announceStep(app, "プログラミング..........チップイレース(コードプロテクト解除)中..........",
                 100);
    run.steps.PGM_Step_Result = Chip_Erase(app, profile);
    if (run.steps.PGM_Step_Result != "OK") {
        Module1::msgCmt(app,
                        "プログラミング..........チップイレース(コードプロテクト解除)　失敗。");
        return false;
    }
    Module1::msgCmt(app, "プログラミング..........チップイレース(コードプロテクト解除)　成功。");
    ++run.counters.Pgm_Count;
    const bool configuration = !run.control.Ext_PGM_Flag || run.control.Ext_CFG_Flag;
    for (const Step& step : kSteps) {
        if (step.configuration && !configuration)
            continue;
        announceStep(app, step.text, step.pauseMs);
        run.steps.*step.result = step.run(app, profile);
        if (run.steps.*step.result == "OK")
            continue;
        Module1::msgCmt(app, step.failed);
        if (step.endsRun)
            return false;
    }
    return true;
}

// The summary of a run from the extended window: the program memory's line, the data EEPROM's
// failure when its rewrite did not verify, the configuration's line with the flag.
std::string extendedSummary(const RunState& run) {
    const StepResults& steps = run.steps;
    std::string text = steps.PGM_Result == "OK" ? "プログラムメモリのプログラミング成功。"
                                                : "プログラムメモリのプログラミング失敗。";
    if (steps.EE_Result != "OK")
        text += "\rプログラミング..........ＥＥＰＲＯＭデータメモリーのベリファイに失敗しました。";
    if (run.control.Ext_CFG_Flag)
        text += steps.CFG_Result == "OK" ? "\rコンフィグワードのプログラミング成功。"
                                         : "\rコンフィグワードのプログラミングエラー。";
    return text;
}

// The counted result of a run that reached its end.
void summary(App& app, const OlderProfile& profile) {
    auto& run = app.run;
    const bool passed =
        run.steps.PGM_Result + run.steps.EE_Result + run.steps.CFG_Result == "OKOKOK";
    ++(passed ? run.counters.Pass_Count : run.counters.Error_Count);
    if (run.control.Ext_PGM_Flag) {
        run.counters.Pgm_Result_Msg = extendedSummary(run);
        Module1::msgCmt(app, run.counters.Pgm_Result_Msg);
        return;
    }
    const std::string time = timeOfDay(app.clock().localNow());
    const auto seconds =
        static_cast<std::int64_t>(std::floor(app.clock().seconds() - run.counters.Time_Op_Start));
    if (passed) {
        run.counters.Pgm_Result_Msg = ui::successResultMessage(
            seconds, time, run.counters.Pass_Count, run.counters.Pgm_Count);
        Module1::msgCmt(app, run.counters.Pgm_Result_Msg);
        return;
    }
    run.counters.Pgm_Result_Msg =
        ui::failureResultMessage(time, run.counters.Pass_Count, run.counters.Pgm_Count);
    Module1::msgCmt(app, "red" + run.counters.Pgm_Result_Msg);
    app.host().MsgBox(programFailureReport(profile.engine, run.steps.PGM_Result,
                                           run.steps.EE_Result, run.steps.CFG_Result),
                      forms::vbInformation | forms::vbOKOnly, "ベリファイ");
}

} // namespace

void Program_All(App& app, const OlderProfile& profile) {
    programmingFrame(app, true, [&] {
        if (!programRun(app, profile))
            return false;
        summary(app, profile);
        return true;
    });
}

} // namespace corvex::families::pic18::older
