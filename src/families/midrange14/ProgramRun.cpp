#include "app/App.h"
#include "core/model/GeneralDate.h"
#include "core/ops/StatusLine.h"
#include "families/midrange14/AreaWrites.h"
#include "families/midrange14/BlankChecks.h"
#include "families/midrange14/CalibrationKeeping.h"
#include "families/midrange14/ConfigSpace.h"
#include "families/midrange14/Erase.h"
#include "families/midrange14/Programming.h"
#include "families/midrange14/RunResults.h"
#include "families/midrange14/Verification.h"
#include "link/ops/Mod_MCU.h"
#include "run/OperationLog.h"
#include "run/OverwriteQuestion.h"
#include "run/ProgrammingJudgement.h"

namespace corvex::families::midrange14 {

namespace {

void stopBox(App& app, std::string_view text, std::string_view title) {
    app.host().MsgBox(std::string(text), forms::vbCritical | forms::vbOKOnly, std::string(title));
}

// The blank check and, for a chip that is not blank, the overwrite question; false when the
// run stops.
bool blankOrConfirmed(App& app, const Profile& profile) {
    Module1::msgCmt(app, "ブランクチェック中..........", "");
    const std::string program = Blank_PGM(app, profile);
    if (program == "ER")
        return false;
    const std::string eeprom = blankEeprom(app, profile);
    if (eeprom == "ER")
        return false;
    const std::string config = Blank_CFG(app, profile);
    if (config == "ER")
        return false;
    if (joinedBlank(profile, joinedResults(profile, program, eeprom, config))) {
        Module1::msgCmt(app, "ブランクチェック終了。　デバイスは消去されています。", "");
        return true;
    }
    return run::overwriteConfirmed(app, app.run.protect.CP_Status == "CP");
}

bool erased(App& app, const Profile& profile) {
    app.clock().sleep(200);
    announceStep(app, "チップイレース中..........");
    if (Chip_Erase(app, profile) == "OK")
        return true;
    Module1::msgCmt(app, "チップイレース失敗。", "");
    Mod_MCU::Com_Release(app);
    return false;
}

// The writes, the verifications and the configuration space after the erase; false when a
// write stopped the run before its judgement.
bool writtenAndVerified(App& app, const Profile& profile) {
    RunState& run = app.run;
    announceStep(app, "Ｆｌａｓｈプログラムメモリのプログラミング中..........", 200);
    if (const std::string written = Write_PGM(app, profile); written == "ER" || written == "NG") {
        Mod_MCU::Com_Release(app);
        stopBox(app, "プログラムメモリのプログラミングに失敗しました。",
                "プログラムメモリプログラミング");
        return false;
    }
    // A module without EEPROM steps has nothing to write or verify there.
    const bool eepromSteps = !run.control.Ext_PGM_Flag && profile.eeprom != EepromReach::None;
    if (eepromSteps) {
        announceStep(app, "ＥＥＰＲＯＭデータメモリのプログラミング..........");
        if (const std::string written = Write_EE(app, profile);
            written == "ER" || written == "NG") {
            stopBox(app, "ＥＥＰＲＯＭデータメモリのプログラミングに失敗しました。",
                    "ＥＥＰＲＯＭデータメモリプログラミング");
            return false;
        }
    }
    announceStep(app, "プログラムメモリのベリファイ中..........", 200);
    run.steps.PGM_Result = Verify_PGM(app, profile);
    if (eepromSteps) {
        announceStep(app, "ＥＥＰＲＯＭデータメモリのベリファイ中..........");
        run.steps.EE_Result = Verify_EE(app, profile, run.steps.EE_Result);
    }
    if (run.control.Ext_PGM_Flag && !run.control.Ext_CFG_Flag)
        return true;
    announceStep(app, "コンフィギュレーションワード プログラミング中..........", 200);
    if (Write_CFG(app, profile) != "OK") {
        stopBox(app, "コンフィグレーションのプログラミングに失敗しました。", "");
        return false;
    }
    Module1::msgCmt(app, "コンフィギュレーションワードのベリファイ中..........", "");
    run.steps.CFG_Result = Verify_CFG(app, profile);
    return true;
}

// A run that got past the erase and stopped at a write counts as failed: the log says so, as
// it does for a run that failed its verification.
void logStoppedRun(App& app) {
    RunState& run = app.run;
    run.counters.Pgm_Result_Msg = run::failureResultMessage(
        timeOfDay(app.clock().localNow()), run.counters.Pass_Count, run.counters.Pgm_Count);
    app.frmMain().LOG_data_write();
}

// The run up to its judgement; false when a step stopped it.
// The chip check and the run's first status text, in the order the sheet gives; false when the
// check's result does not let the run go on.
bool checkedAndAnnounced(App& app, const Profile& profile) {
    constexpr std::string_view kFirst = "Ｆｌａｓｈプログラムメモリ プログラミング中..........";
    const CheckInRuns& runs = profile.identity.runs;
    if (runs.announceBeforeCheck)
        announceStep(app, kFirst);
    const std::string checked = Device_ID_Check(app, profile);
    if (runs.goesOnOnlyWithOk ? checked != "OK" : checked == "NG")
        return false;
    if (!runs.announceBeforeCheck)
        announceStep(app, kFirst);
    return true;
}

bool programRun(App& app, const Profile& profile) {
    if (!checkedAndAnnounced(app, profile))
        return false;
    const auto& main = app.frmMain();
    const bool skipBlank = main.mnuBlankSkip.Enabled() && main.mnuBlankSkip.Checked();
    if (!(skipBlank || blankOrConfirmed(app, profile)) ||
        !calibrationBeforeErase(app, profile, !skipBlank) || !erased(app, profile))
        return false;
    ++app.run.counters.Pgm_Count;
    if (writtenAndVerified(app, profile))
        return true;
    logStoppedRun(app);
    return false;
}

} // namespace

void Program_All(App& app, const Profile& profile) {
    beginProgrammingRun(app, profile, "");
    if (programRun(app, profile))
        run::judgeProgramming(app);
    if (profile.calibration.programRunTicksSourceBox)
        app.frmMain().Chk_12F_CalibData_Select.Value = forms::vbChecked;
}

} // namespace corvex::families::midrange14
