#include "families/pic18/PIC18_Program.h"

#include "core/model/GeneralDate.h"
#include "core/ops/BufferViews.h"
#include "core/ops/PIC18_MODULE_ControlLock.h"
#include "core/ops/PIC18_MODULE_Views.h"
#include "core/ops/StatusLine.h"
#include "families/pic18/PIC18_Blank.h"
#include "families/pic18/PIC18_DeviceCheck.h"
#include "families/pic18/PIC18_Erase.h"
#include "families/pic18/PIC18_Verify.h"
#include "families/pic18/PIC18_Write.h"
#include "link/ops/Mod_MCU.h"
#include "ui/ops/OperationLog.h"
#include "ui/ops/OverwriteQuestion.h"

#include <cmath>

namespace corvex::pic18 {

namespace {

void status(App& app, std::string_view message) {
    Module1::msgCmt(app, message, "");
}

// A step's status, then the pause before it with the window events run.
void announce(App& app, std::string_view message, int pauseMs) {
    status(app, message);
    app.host().DoEvents();
    app.clock().sleep(pauseMs);
}

// The blank check's communication-error text of the first area that gave "ER"; empty when
// every reply came.
std::string_view blankErrorText(const RunState& run) {
    if (run.PGM_Step_Result == "ER")
        return "プログラミング.........."
               "ブランクチェック終了（ＦＳＬＡＨコードメモリー）通信エラー。";
    if (run.EE_Step_Result == "ER")
        return "プログラミング..........ブランクチェック終了（ＥＥＰＲＯＭデータメモリー）"
               "通信エラー。";
    if (run.CFG_Step_Result == "ER")
        return "プログラミング..........ブランクチェック終了（コンフィギュレーションワード）"
               "通信エラー。";
    return {};
}

// The blank check and, for a chip that is not blank, the overwrite question; false when the
// run stops.
bool blankOrConsented(App& app, const Profile& profile) {
    auto& run = app.run;
    status(app, "プログラミング..........ブランクチェック中..........");
    app.host().DoEvents();
    run.PGM_Step_Result = run.EE_Step_Result = run.CFG_Step_Result = "--";
    Blank_PGM(app);
    if (profile.dataEeprom)
        Blank_EE(app);
    else
        run.EE_Step_Result = "OK";
    Blank_CFG(app);
    if (const std::string_view error = blankErrorText(run); !error.empty()) {
        app.clock().sleep(100);
        status(app, error);
        return false;
    }
    if (run.PGM_Step_Result + run.EE_Step_Result + run.CFG_Step_Result == "OKOKOK") {
        status(app, "プログラミング..........ブランクチェック終了。　デバイスは消去されています。");
        return true;
    }
    status(
        app,
        "プログラミング..........ブランクチェック終了。　デバイスにコードが書き込まれています。");
    // Any protected half of the code-protect state is said in the question.
    if (ui::askOverwrite(app, run.CP_Status == "--"
                                  ? "書込み済みです。"
                                  : "書込み済みです。(コードプロテクトされています｡)"))
        return true;
    status(app, "プログラミング..........上書き操作をキャンセルしました。");
    return false;
}

// A writer's result: "OK" goes on, and so does "--" (an area the device lacks).
bool written(std::string_view result) {
    return result == "OK" || result == "--";
}

// From the device check to the last verification; false when the run stopped before the
// summary.
bool programRun(App& app, const Profile& profile) {
    auto& run = app.run;
    auto& main = app.frmMain();
    run.CFG_Step_Result = Device_ID_Check(app);
    if (run.CFG_Step_Result == "NG")
        return false;
    if (!(main.mnuBlankSkip.Enabled() && main.mnuBlankSkip.Checked()) &&
        !blankOrConsented(app, profile))
        return false;
    announce(app, "プログラミング..........チップイレース(コードプロテクト解除)中..........", 100);
    Chip_Erase(app);
    if (run.PGM_Step_Result != "OK") {
        status(app, "プログラミング..........チップイレース(コードプロテクト解除)　失敗。");
        return false;
    }
    ++run.Pgm_Count;
    announce(app, "プログラミング..........ＦＬＡＳＨコードメモリーのプログラミング中..........",
             1000);
    Write_PGM(app);
    if (run.PGM_Step_Result != "OK") {
        status(app,
               "プログラミング..........ＦＬＡＳＨコードメモリーのプログラミングに失敗しました。");
        return false;
    }
    const bool eeprom = profile.dataEeprom && app.device.values.EEPROM_BYTE != 0;
    if (eeprom) {
        announce(app,
                 "プログラミング..........ＥＥＰＲＯＭデータメモリーのプログラミング中..........",
                 1000);
        Write_EE(app);
        if (!written(run.EE_Step_Result)) {
            status(app, "プログラミング..........ＥＥＰＲＯＭデータメモリーのプログラミングに失敗"
                        "しました。");
            return false;
        }
    }
    announce(app, "プログラミング..........ＦＬＡＳＨコードメモリーのベリファイ中..........", 100);
    Verify_PGM(app);
    if (run.PGM_Result != "OK")
        status(app, "プログラミング..........ＦＬＡＳＨコードメモリーのベリファイに失敗しました。");
    if (eeprom) {
        announce(app, "プログラミング..........ＥＥＰＲＯＭデータメモリーのベリファイ中..........",
                 100);
        Verify_EE(app);
        if (run.EE_Result != "OK")
            status(
                app,
                "プログラミング..........ＥＥＰＲＯＭデータメモリーのベリファイに失敗しました。");
    }
    announce(app,
             "プログラミング..........コンフィギュレーションワードのプログラミング中..........",
             1000);
    Write_CFG(app);
    if (run.CFG_Step_Result != "OK") {
        status(
            app,
            "プログラミング..........コンフィグレーションワードのプログラミングに失敗しました。");
        return false;
    }
    announce(app, "プログラミング..........コンフィギュレーションワードのベリファイ中..........",
             200);
    Verify_CFG(app);
    if (run.CFG_Result != "OK")
        status(app,
               "プログラミング..........コンフィギュレーションワードのベリファイに失敗しました。");
    return true;
}

// The counted result of a run that reached its end, on the status line and in
// run.Pgm_Result_Msg; the report box when an area did not verify.
void summary(App& app, const Profile& profile) {
    auto& run = app.run;
    run.Time_Op_Start = app.clock().seconds() - run.Time_Op_Start;
    const std::string time = timeOfDay(app.clock().localNow());
    if (run.PGM_Result + run.EE_Result + run.CFG_Result == "OKOKOK") {
        ++run.Pass_Count;
        run.Pgm_Result_Msg =
            ui::successResultMessage(static_cast<std::int64_t>(std::floor(run.Time_Op_Start)), time,
                                     run.Pass_Count, run.Pgm_Count);
        status(app, run.Pgm_Result_Msg);
        return;
    }
    ++run.Error_Count;
    run.Pgm_Result_Msg = ui::failureResultMessage(time, run.Pass_Count, run.Pgm_Count);
    status(app, "red" + run.Pgm_Result_Msg);
    app.host().MsgBox(programFailureReport(profile, run.PGM_Result, run.EE_Result, run.CFG_Result),
                      forms::vbInformation | forms::vbOKOnly, "ベリファイ");
}

// The status line as it stands, without the blank that ends it.
std::string statusShown(App& app) {
    std::string text = app.frmMain().LabelCmt.Caption();
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

} // namespace

std::string programFailureReport(const Profile& profile, std::string_view pgm, std::string_view ee,
                                 std::string_view cfg) {
    std::string report = ui::programmingAreaLine("ＦＬＡＳＨコードメモリ　　　", "=　 ", pgm);
    if (profile.dataEeprom)
        report += ui::programmingAreaLine("ＥＥＰＲＯＭデータメモリ　", "=　 ", ee);
    return report + ui::programmingAreaLine("コンフィグレーションワード", "= 　", cfg);
}

void Program_All(App& app, const Profile& profile) {
    auto& run = app.run;
    auto& main = app.frmMain();
    main.MousePointer = forms::vbHourglass;
    run.Time_Op_Start = app.clock().seconds();
    PIC18_MODULE::Control_Disable(app);
    main.Lbl_Calib_ReadWrite_Data.Text = "--";
    Module1::PGM_Display(app);
    if (profile.dataEeprom)
        PIC18_MODULE::EEPROM_Display(app);
    run.PGM_Result = run.EE_Result = run.CFG_Result = "OK";
    app.host().DoEvents();
    if (programRun(app, profile))
        summary(app, profile);
    else
        // The log says how this run ended, not how an earlier one did.
        run.Pgm_Result_Msg = statusShown(app);
    main.LOG_data_write();
    Mod_MCU::Com_Release(app);
    PIC18_MODULE::Control_Enable_After_Run(app);
    main.MousePointer = forms::vbDefault;
    main.Command_program.SetFocus();
}

} // namespace corvex::pic18
