#include "families/baseline12/Erase.h"

#include "app/App.h"
#include "core/ops/ControlLock.h"
#include "core/ops/StatusLine.h"
#include "families/baseline12/BlankChecks.h"
#include "families/baseline12/Exchanges.h"
#include "families/baseline12/OsccalKeeping.h"
#include "link/ops/Mod_MCU.h"

namespace corvex::families::baseline12 {

namespace {

// The profile's erase letters and code, the code sent without a pause, and the count
// (argument 0).
constexpr link::Exchange bulkErase(const Profile& profile) {
    return {
        .letters = profile.eraseLetters,
        .fields = {link::Field::fixed(profile.eraseCode).pause(0), link::Field::arg(0, 2)},
        .reply = link::ReplyForm::Bytes,
        .length = link::Count::fixed(1),
        .bound = kWordBound,
        .endMark = true,
    };
}

bool calibrationKept(const RunState& run) {
    return run.steps.OSCCAL_Step_Result != "ERROR" && run.steps.BackupOSC_Step_Result != "ERROR";
}

} // namespace

std::string Bulk_Erase(App& app, const Profile& profile) {
    auto& main = app.frmMain();
    main.CmbInit.Visible = false;
    main.TxtInit.Visible = false;
    const std::string board = Mod_MCU::Board_Check(app);
    if (board == "NG")
        return "ERROR";
    Mod_MCU::Board_Search(app);
    if (!app.link.Board_Connected)
        return "ERROR";
    Module1::msgCmt(app, "コードプロテクト解除中・・・・", "");
    const link::Outcome reply = run12(app, bulkErase(profile), {.args = {programSize(app) + 2}});
    if (reply.why == link::Why::TimedOut)
        return "ERROR";
    Module1::msgCmt(app, reply.ok() ? "BULK ERASE COMPLETE" : "ERASE FALSE", "");
    return reply.ok() ? "BLANK" : "ERROR";
}

void Chip_Erase(App& app, const Profile& profile) {
    RunState& run = app.run;
    Module1::Control_Disable(app);
    if (profile.osccalBoxes) {
        const std::string typed = app.frmMain().Text_OSCCAL_Data.Text();
        run.steps.OSCCAL_Step_Result = Blank_OSCCAL(app, profile);
        run.steps.BackupOSC_Step_Result = Blank_Backup_OSCCAL(app, profile);
        if (!calibrationKept(run)) {
            // Without both words read, an erase would lose the factory calibration.
            Module1::msgCmt(app, "ERASE FALSE", "");
            Module1::Control_Enable(app);
            return;
        }
        // Both words go back as read: erased ones only after the user's word.
        if (const std::string stop =
                osccalBeforeErase(app, {.chip = {run.kept.Calib_Word_Hi, run.kept.Calib_Word_Lo},
                                        .typedText = typed,
                                        .chipOsccal = true,
                                        .operation = "消去"});
            !stop.empty()) {
            Module1::Control_Enable(app);
            return;
        }
    }
    run.steps.PGM_Step_Result = Bulk_Erase(app, profile);
    bool written = true;
    if (profile.osccalBoxes) {
        run.steps.OSCCAL_Step_Result = Write_OSCCAL(app, profile);
        run.steps.BackupOSC_Step_Result = Write_Backup_OSCCAL(app, profile);
        // Words that went back after an erase are read again: the chip holds its values once
        // more and needs their kept entry no longer.
        written = run.steps.OSCCAL_Step_Result == "CALIB" &&
                  run.steps.BackupOSC_Step_Result == "CALIB" &&
                  (run.steps.PGM_Step_Result == "ERROR" || calibrationHeldAgain(app, profile));
    }
    if (run.steps.PGM_Step_Result == "ERROR")
        Module1::msgCmt(app, "ERASE FALSE", "");
    else if (!written)
        Module1::msgCmt(app, "redキャリブレーションデータの書込み失敗", "");
    else
        Module1::msgCmt(app, "DEVICE ERASED", "");
    Module1::Control_Enable(app);
}

void Erase_PGM(App& app, const Profile& profile) {
    RunState& run = app.run;
    run.steps.CFG_Step_Result = Blank_CFG_Status(app, profile);
    if (run.steps.CFG_Step_Result == "ERROR")
        Module1::msgCmt(app, "PROTOCOL ERROR", "");
    else if (run.protect.CP_Status == "PROTECT")
        Module1::msgCmt(app, "DEVICE PROTECTED. ", "");
    else
        Chip_Erase(app, profile);
}

} // namespace corvex::families::baseline12
