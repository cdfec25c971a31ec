#include "families/baseline12/BlankRun.h"

#include "app/App.h"
#include "core/ops/BufferViews.h"
#include "core/ops/StatusLine.h"
#include "device/ops/ConfigGrid.h"
#include "families/baseline12/BlankReport.h"
#include "families/baseline12/BlankSequence.h"
#include "families/baseline12/RunFrame.h"
#include "run/OperationLog.h"

namespace corvex::families::baseline12 {

namespace {

std::uint16_t wordOf(std::uint8_t hi, std::uint8_t lo) {
    return static_cast<std::uint16_t>((hi & 0x0F) << 8 | lo);
}

} // namespace

void Blank_All(App& app, const Profile& profile) {
    RunState& run = app.run;
    beginRun(app);
    auto& main = app.frmMain();
    main.Lbl_Calib_ReadWrite_Data.Text = "--";
    Module1::PGM_Display(app);
    // The checks show the chip's configuration and ID words through the image and the grid.
    // The image is what the next programming run writes and the grid is where the user sets
    // it, so both are put back afterwards: what the user loaded or set never changes behind
    // their back. The report below says what the chip holds.
    const auto image = app.buffers.CFG_Image;
    const auto words = app.device.values.config.CFG_Value;
    const std::string shownWord = main.Text_Config1.Caption();
    Blank_Sequence(app, profile, BlankForm::Shown);
    app.buffers.CFG_Image = image;
    app.device.values.config.CFG_Value = words;
    main.Text_Config1.Caption = shownWord;
    Mod_HFGrid::HFGrid_Refresh(app);
    if (anyAreaError(run, profile)) {
        run.report.Status12_Msg = "PROTOCOL ERROR";
    } else {
        run.report.Status12_Msg = blankReport(
            profile,
            {.cfg = run.steps.CFG_Step_Result,
             .cp = run.protect.CP_Status,
             .pgm = run.steps.PGM_Step_Result,
             .id = run.steps.ID_Step_Result,
             .osccal = run.steps.OSCCAL_Step_Result,
             .backup = run.steps.BackupOSC_Step_Result,
             .osccalWord = wordOf(run.kept.Calib_Word_Hi, run.kept.Calib_Word_Lo),
             .backupWord = wordOf(run.kept.BackupOSC_Word_Hi, run.kept.BackupOSC_Word_Lo)});
        run::writeEndLine(app, run::kBlankEndText);
    }
    Module1::msgCmt(app, run.report.Status12_Msg, "");
}

} // namespace corvex::families::baseline12
