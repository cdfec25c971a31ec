#include "families/pic18/older/Runs.h"

#include "core/ops/StatusLine.h"
#include "families/pic18/Blank.h"
#include "families/pic18/Program.h"
#include "families/pic18/Verify.h"
#include "families/pic18/Write.h"
#include "families/pic18/older/ConfigSpace.h"
#include "families/pic18/older/ProgramMemory.h"

namespace corvex::families::pic18::older {

namespace {

// A step of the run after the chip erase: its text, the pause before it, the procedure and
// where its result goes, the text when the result is not "OK", and whether that ends the run
// (a failed write does; a failed verification is said and the run goes on).
struct Step {
    std::string_view text;
    int pauseMs;
    std::string (*run)(App&, const Profile&);
    std::string StepResults::*result;
    std::string_view failed;
    bool endsRun;
    // Left out of the extended window's run without its configuration flag.
    bool configuration = false;
};

std::string writeProgram(App& app, const Profile& profile) {
    return Write_PGM(app, profile);
}
std::string writeData(App& app, const Profile& profile) {
    return writeEeprom(app, profile.engine, wholeEeprom(app));
}
std::string verifyData(App& app, const Profile& profile) {
    return verifyEeprom(app, profile.engine, wholeEeprom(app));
}
std::string writeIdAndConfig(App& app, const Profile& profile) {
    return writeConfig(app, profile.engine, "ＩＤ・ＣＯＮＦＩＧのプログラミングに成功しました。");
}
std::string verifyIdAndConfig(App& app, const Profile& profile) {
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
bool programRun(App& app, const Profile& profile) {
    auto& run = app.run;
    auto& steps = run.steps;
    const RunStart start{
        .blankCheck =
            [&app, &profile, &steps] {
                steps.PGM_Step_Result = Blank_PGM(app, profile);
                // The extended window's run does not look at the data EEPROM.
                steps.EE_Step_Result =
                    app.run.control.Ext_PGM_Flag ? "OK" : pic18::Blank_EE(app, profile.engine);
                steps.CFG_Step_Result = Blank_CFG(app, profile);
            },
        .programNoAnswer =
            "プログラミング..........ブランクチェック終了（ＦＳＬＡＨプログラムメモリー）"
            "通信エラー。",
        .erase = [&app, &profile] { return Chip_Erase(app, profile); },
        .announcesErased = true,
    };
    if (!erasedForProgramming(app, profile.engine, start))
        return false;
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

// The result of a run that reached its end; a run of the main window's is counted, one of the
// extended window's is not.
void summary(App& app, const Profile& profile) {
    auto& run = app.run;
    if (run.control.Ext_PGM_Flag) {
        run.counters.Pgm_Result_Msg = extendedSummary(run);
        Module1::msgCmt(app, run.counters.Pgm_Result_Msg);
        return;
    }
    summarise(app, profile.engine);
}

} // namespace

void Program_All(App& app, const Profile& profile) {
    programmingFrame(app, true, [&] {
        if (!programRun(app, profile))
            return false;
        summary(app, profile);
        return true;
    });
}

} // namespace corvex::families::pic18::older
