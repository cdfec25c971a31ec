#include "families/pic18/Program.h"

#include "core/ops/BufferViews.h"
#include "core/ops/PIC18_MODULE_ControlLock.h"
#include "core/ops/PIC18_MODULE_Views.h"
#include "core/ops/StatusLine.h"
#include "core/ops/StatusShown.h"
#include "families/pic18/AreaStep.h"
#include "families/pic18/Blank.h"
#include "families/pic18/DeviceCheck.h"
#include "families/pic18/Erase.h"
#include "families/pic18/Verify.h"
#include "families/pic18/Write.h"
#include "run/OverwriteQuestion.h"
#include "run/ProgrammingSummary.h"

#include <vector>

namespace corvex::families::pic18 {

namespace {

// The blank check's communication-error text of the first area that gave "ER"; empty when
// every reply came.
std::string_view blankErrorText(const RunState& run, std::string_view programNoAnswer) {
    if (run.steps.PGM_Step_Result == "ER")
        return programNoAnswer;
    if (run.steps.EE_Step_Result == "ER")
        return "プログラミング..........ブランクチェック終了（ＥＥＰＲＯＭデータメモリー）"
               "通信エラー。";
    if (run.steps.CFG_Step_Result == "ER")
        return "プログラミング..........ブランクチェック終了（コンフィギュレーションワード）"
               "通信エラー。";
    return {};
}

// The blank check and, for a chip that is not blank, the overwrite question; false when the
// run stops.
bool blankOrConsented(App& app, const Profile& profile, const RunStart& start) {
    auto& run = app.run;
    announceStep(app, "プログラミング..........ブランクチェック中..........");
    run.steps.PGM_Step_Result = run.steps.EE_Step_Result = run.steps.CFG_Step_Result = "--";
    start.blankCheck();
    if (const std::string_view error = blankErrorText(run, start.programNoAnswer); !error.empty()) {
        app.clock().sleep(100);
        Module1::msgCmt(app, error);
        return false;
    }
    if (run.steps.PGM_Step_Result + run.steps.EE_Step_Result + run.steps.CFG_Step_Result ==
        "OKOKOK") {
        Module1::msgCmt(
            app, "プログラミング..........ブランクチェック終了。　デバイスは消去されています。");
        return true;
    }
    Module1::msgCmt(
        app,
        "プログラミング..........ブランクチェック終了。　デバイスにコードが書き込まれています。");
    // Where the sheet names protection, any protected half of the code-protect state is said.
    const bool namesProtection = profile.overwriteNamesProtection && run.protect.CP_Status != "--";
    if (run::askOverwrite(app, namesProtection ? "書込み済みです。(コードプロテクトされています｡)"
                                               : "書込み済みです。"))
        return true;
    Module1::msgCmt(app, "プログラミング..........上書き操作をキャンセルしました。");
    return false;
}

std::string verifyConfig(App& app, const Profile& profile) {
    return Verify_CFG(app, profile).result;
}

// A step of the programming run after the chip erase, for one area: its announcement and the
// pause before it, where the run keeps its result and the text when that is not "OK". A failed
// write ends the run; a failed verification is said and the run goes on.
struct ProgramStep {
    Area area;
    std::string_view announcement;
    int pauseMs;
    std::string (*run)(App&, const Profile&);
    std::string StepResults::*result;
    std::string_view failed;
    bool endsRun;
    // The sheet's pause, where the sheet gives this step's.
    int Profile::*sheetPause = nullptr;
    bool verifies = false;

    int pause(const Profile& profile) const { return sheetPause ? profile.*sheetPause : pauseMs; }
    bool ends(const Profile& profile) const {
        return endsRun || (verifies && profile.verifyFailureEndsRun);
    }
};

constexpr ProgramStep kProgramSteps[] = {
    {Area::Program, "プログラミング..........ＦＬＡＳＨコードメモリーのプログラミング中..........",
     1000, Write_PGM, &StepResults::PGM_Step_Result,
     "プログラミング..........ＦＬＡＳＨコードメモリーのプログラミングに失敗しました。", true},
    {Area::Eeprom, "プログラミング..........ＥＥＰＲＯＭデータメモリーのプログラミング中..........",
     1000, Write_EE, &StepResults::EE_Step_Result,
     "プログラミング..........ＥＥＰＲＯＭデータメモリーのプログラミングに失敗しました。", true,
     &Profile::eepromWritePauseMs},
    {Area::Program, "プログラミング..........ＦＬＡＳＨコードメモリーのベリファイ中..........", 100,
     Verify_PGM, &StepResults::PGM_Result,
     "プログラミング..........ＦＬＡＳＨコードメモリーのベリファイに失敗しました。", false,
     &Profile::verifyPauseMs, true},
    {Area::Eeprom, "プログラミング..........ＥＥＰＲＯＭデータメモリーのベリファイ中..........",
     100, Verify_EE, &StepResults::EE_Result,
     "プログラミング..........ＥＥＰＲＯＭデータメモリーのベリファイに失敗しました。", false,
     nullptr, true},
    {Area::Config,
     "プログラミング..........コンフィギュレーションワードのプログラミング中..........", 1000,
     Write_CFG, &StepResults::CFG_Step_Result,
     "プログラミング..........コンフィグレーションワードのプログラミングに失敗しました。", true},
    {Area::Config, "プログラミング..........コンフィギュレーションワードのベリファイ中..........",
     200, verifyConfig, &StepResults::CFG_Result,
     "プログラミング..........コンフィギュレーションワードのベリファイに失敗しました。", false,
     nullptr, true},
};

// Whether the run writes and verifies area: one the chips have, and for the data EEPROM one
// the selected device gives a size.
bool programs(App& app, const Profile& profile, Area area) {
    return profile.has(area) && (area != Area::Eeprom || app.device.values.EEPROM_BYTE != 0);
}

// From the device check to the last verification; false when the run stopped before the
// summary.
bool programRun(App& app, const Profile& profile) {
    auto& run = app.run;
    const RunStart start{
        .blankCheck = [&app, &profile] { blankAreas(app, profile); },
        .programNoAnswer =
            "プログラミング..........ブランクチェック終了（ＦＳＬＡＨコードメモリー）"
            "通信エラー。",
        .erase = [&app, &profile] { return eraseForProgramming(app, profile); },
        .announcesErased = profile.announcesErased,
    };
    if (!erasedForProgramming(app, profile, start))
        return false;
    for (const ProgramStep& step : kProgramSteps) {
        if (!profile.has(step.area)) {
            if (pausedInPlaceOfStep(app, profile, step.pause(profile)))
                run.steps.*step.result = "OK";
            continue;
        }
        if (!programs(app, profile, step.area))
            continue;
        announceStep(app, step.announcement, step.pause(profile));
        run.steps.*step.result = step.run(app, profile);
        if (run.steps.*step.result == "OK")
            continue;
        Module1::msgCmt(app, step.failed);
        if (step.ends(profile))
            return false;
    }
    return true;
}

} // namespace

bool erasedForProgramming(App& app, const Profile& profile, const RunStart& start) {
    auto& run = app.run;
    auto& main = app.frmMain();
    run.steps.CFG_Step_Result = Device_ID_Check(app, profile);
    if (run.steps.CFG_Step_Result == "NG")
        return false;
    if (!(main.mnuBlankSkip.Enabled() && main.mnuBlankSkip.Checked()) &&
        !blankOrConsented(app, profile, start))
        return false;
    announceStep(app, "プログラミング..........チップイレース(コードプロテクト解除)中..........",
                 100);
    run.steps.PGM_Step_Result = start.erase();
    if (run.steps.PGM_Step_Result != "OK") {
        Module1::msgCmt(app,
                        "プログラミング..........チップイレース(コードプロテクト解除)　失敗。");
        return false;
    }
    if (start.announcesErased)
        Module1::msgCmt(app,
                        "プログラミング..........チップイレース(コードプロテクト解除)　成功。");
    ++run.counters.Pgm_Count;
    return true;
}

void summarise(App& app, const Profile& profile) {
    static constexpr std::string_view kPassing[] = {"OKOKOK"};
    static constexpr AreaTexts kLabels{"ＦＬＡＳＨコードメモリ　　　", "ＥＥＰＲＯＭデータメモリ　",
                                       "コンフィグレーションワード"};
    const StepResults& steps = app.run.steps;
    const AreaTexts results{steps.PGM_Result, steps.EE_Result, steps.CFG_Result};
    std::vector<run::AreaLine> lines;
    forEachArea(profile, kLabels, results,
                [&](Area area, std::string_view label, std::string_view result) {
                    // The configuration line's separator has its blanks the other way.
                    lines.push_back({label, area == Area::Config ? "= 　" : "=　 ", result});
                });
    run::summariseProgramming(app, {.passing = kPassing, .lines = lines});
}

void programmingFrame(App& app, bool showsEeprom, const std::function<bool()>& run) {
    auto& main = app.frmMain();
    main.MousePointer = forms::vbHourglass;
    app.run.counters.Time_Op_Start = app.clock().seconds();
    PIC18_MODULE::Control_Disable(app);
    main.Lbl_Calib_ReadWrite_Data.Text = "--";
    Module1::PGM_Display(app);
    if (showsEeprom)
        PIC18_MODULE::EEPROM_Display(app);
    auto& steps = app.run.steps;
    steps.PGM_Result = steps.EE_Result = steps.CFG_Result = "OK";
    app.host().DoEvents();
    if (!run())
        // The log says how this run ended, not how an earlier one did.
        app.run.counters.Pgm_Result_Msg = statusShown(app);
    main.LOG_data_write();
}

void Program_All(App& app, const Profile& profile) {
    programmingFrame(app, profile.has(Area::Eeprom), [&] {
        if (!programRun(app, profile))
            return false;
        summarise(app, profile);
        return true;
    });
}

} // namespace corvex::families::pic18
