#include "families/baseline12/ProgramRun.h"

#include "app/App.h"
#include "core/ops/StatusLine.h"
#include "device/model/Core12Disasm.h"
#include "families/baseline12/BlankSequence.h"
#include "families/baseline12/Erase.h"
#include "families/baseline12/Exchanges.h"
#include "families/baseline12/OsccalKeeping.h"
#include "families/baseline12/RunFrame.h"
#include "run/KeptCalibrationFile.h"
#include "run/OverwriteQuestion.h"

namespace corvex::families::baseline12 {

namespace {

// The OSCCAL word about to be written is a calibration value, or the user says to write it
// all the same.
bool osccalConfirmed(App& app) {
    const Word12 word{app.run.kept.Calib_Word_Hi, app.run.kept.Calib_Word_Lo};
    if (isMovlw(word))
        return true;
    const std::string prompt = "書き込むOSCCALデータ 0x" + threeDigits(word.value() & 0x0FFF) +
                               " はキャリブレーションデータ(MOVLW 0xC00～0xCFF)ではありません。" +
                               "\r" + "このまま書き込みますか？";
    return app.host().MsgBox(prompt,
                             forms::vbOKCancel | forms::vbExclamation | forms::vbDefaultButton2,
                             "OSCCAL") == forms::vbOK;
}

std::string resultLine(const Profile& profile, const RunState& run) {
    const bool cfg = run.steps.CFG_Step_Result == "ERROR";
    const bool pgm = run.steps.PGM_Step_Result == "ERROR";
    if (cfg && pgm)
        return "red PORGRAMING FALSE !! ( PROGRAM AREA and CONFIG WORD ) ";
    if (pgm)
        return "red PROGRAMING FALSE !! ( PROGRAM AREA )";
    if (cfg)
        return "red PROGRAMING FALSE !! (CONFIG WORD )";
    return std::string(profile.successLine);
}

// The run between the lock and the end; returns the run's status-line text.
std::string programRun(App& app, const Profile& profile) {
    RunState& run = app.run;
    auto& main = app.frmMain();
    if (profile.osccalBoxes && typedOsccalChosen(app) &&
        !typedOsccalUsable(main.Text_OSCCAL_Data.Text()))
        return "redキャリブレーションデータが正しくありません。　１６進数３桁で入力してください。";
    if (!(main.mnuBlankSkip.Enabled() && main.mnuBlankSkip.Checked())) {
        Blank_Sequence(app, profile, BlankForm::StatusOnly);
        Module1::msgCmt(app, "", "");
        if (anyAreaError(run, profile))
            return "PROTOCOL ERROR";
        const bool written = run.steps.CFG_Step_Result == "WRITTEN" ||
                             run.steps.PGM_Step_Result == "WRITTEN" ||
                             run.steps.ID_Step_Result == "WRITTEN";
        run.report.Status12_Msg = written ? "redDEVICE PROGRAMED   !" : "PROGRAM CODE EREA BLANK";
        Module1::msgCmt(app, run.report.Status12_Msg, "");
        // Only a chip that holds a program, a configuration or ID words is asked about: a new
        // or erased chip, its calibration words aside, is programmed at once.
        if (written && !run::askOverwrite(app,
                                          run.protect.CP_Status == "PROTECT"
                                              ? "DEVICE PROGRAMED ( CODE PROTECTED )"
                                              : "DEVICE PROGRAMED ( NOT PROTECTED )",
                                          "OVER WRITE  ?"))
            return "OVER WRITE CANCELED";
    }
    app.host().DoEvents();
    app.clock().sleep(100);
    if (profile.osccalBoxes) {
        const std::string typed = main.Text_OSCCAL_Data.Text();
        const std::optional<Word12> chip = OSCCAL_Select(app, profile);
        const std::optional<Word12> backup = Read_Backup_OSCCAL(app, profile);
        // Nothing is erased unless both calibration words are known.
        if (!chip)
            run.steps.OSCCAL_Step_Result = "ERROR";
        if (!backup)
            run.steps.BackupOSC_Step_Result = "ERROR";
        if (!chip || !backup)
            return "PROTOCOL ERROR";
        if (const std::string stop = osccalBeforeErase(app, {.chip = *chip,
                                                             .typedText = typed,
                                                             .chipOsccal = chipOsccalChosen(app),
                                                             .operation = "プログラミング"});
            !stop.empty())
            return stop;
        if (!osccalConfirmed(app))
            return "OVER WRITE CANCELED";
    }
    ID_Buffer_Set(app);
    // A failed erase or stream shows its failure as it happens (with the PIC16F5x's box); the
    // read-back that follows sets the program status from what the chip holds: a chip that
    // reads back whole is written, one that does not lists its differences.
    Write_PGM(app, profile, Bulk_Erase(app, profile));
    run.steps.PGM_Step_Result = Verify_PGM_Written(app, profile);
    run.steps.CFG_Step_Result = Write_CFG(app, profile, run.steps.CFG_Step_Result);
    return resultLine(profile, run);
}

} // namespace

void Program_All(App& app, const Profile& profile) {
    RunState& run = app.run;
    run.steps.CFG_Step_Result.clear();
    run.steps.PGM_Step_Result.clear();
    run.steps.ID_Step_Result.clear();
    if (profile.osccalBoxes) {
        run.steps.OSCCAL_Step_Result.clear();
        run.steps.BackupOSC_Step_Result.clear();
    }
    beginRun(app);
    auto& main = app.frmMain();
    if (profile.osccalBoxes)
        main.Lbl_Calib_ReadWrite_Data.Text = "--";
    else
        main.Lbl_Calib_ReadWrite_Data.Visible = false;
    run.report.Status12_Msg = programRun(app, profile);
    // Written and verified: what was kept of the calibration words is no longer needed.
    if (profile.osccalBoxes && run.report.Status12_Msg == profile.successLine)
        run::forgetKeptCalibration(app);
    Module1::msgCmt(app, run.report.Status12_Msg, "");
}

void ID_Buffer_Set(App& app) {
    const std::string text = app.frmMain().Text_ID.Text();
    for (std::size_t k = 0; k < 4; ++k) {
        const std::string_view digit =
            k < text.size() ? std::string_view(text).substr(k, 1) : std::string_view();
        app.buffers.CFG_Image[2 * k] = 0x0F;
        app.buffers.CFG_Image[2 * k + 1] =
            static_cast<std::uint8_t>(0xF0 | core12::Hex_Char_To_Value(digit));
    }
}

} // namespace corvex::families::baseline12
