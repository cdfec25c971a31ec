// The option menu's check items: blank skip and communication mode 1, stored for the next
// start; the socket picture window; continuous programming, which leaves only the program,
// blank-check and verify buttons usable and hides the EEPROM editor and the extended window.
#include "app/App.h"
#include "core/ops/BlankSkipSetting.h"
#include "core/ops/ControlLock.h"
#include "core/ops/OperationRun.h"
#include "core/ops/SettingsKeys.h"
#include "core/ops/StatusLine.h"
#include "ui/windows/frmMain.h"

namespace corvex::ui {

void frmMain::mnuBlankSkip_Click() {
    mnuBlankSkip.Checked = !mnuBlankSkip.Checked();
    settings::save(app_, &Settings6::SkipMode, mnuBlankSkip.Checked());
    Module1::BlankSkip_Setting(app_);
}

void frmMain::mnuComMode1_Click() {
    mnuComMode1.Checked = !mnuComMode1.Checked();
    settings::save(app_, &Settings6::mnuComMode1, mnuComMode1.Checked());
    Module1::msgCmt(app_, "通信が正常に行われないとき、この設定を有効にしてみてください。", "");
}

// Switched on, the socket picture shows at its own place: the one it had, or, never placed,
// beside the main window. It stores its place itself when it loses the focus or closes.
void frmMain::mnuBoardInfomation_Click() {
    auto& board = app_.frmBoard();
    if (mnuBoardInfomation.Checked()) {
        mnuBoardInfomation.Checked = false;
        settings::save(app_, &Settings6::mnuBoardInfomation, false);
        board.Hide();
        return;
    }
    mnuBoardInfomation.Checked = true;
    settings::save(app_, &Settings6::mnuBoardInfomation, true);
    board.Hide();
    board.Show(forms::vbModeless, this);
}

// Not while an operation runs: the operation's lock of the controls is not undone under it.
void frmMain::mnuLock_Click() {
    if (!OperationRun::isFree(app_))
        return;
    if (mnuLock.Checked()) {
        mnuLock.Checked = false;
        Module1::Control_Enable(app_);
    } else {
        mnuLock.Checked = true;
        Module1::Control_Disable(app_);
        Command_program.Enabled = true;
        Command_blank.Enabled = true;
        Command_Verify.Enabled = true;
        Command_program.SetFocus();
    }
    // Either way the EEPROM editor and the extended window go out of sight: their buttons do
    // not follow the lock.
    app_.frmEepromDataModify().Hide();
    app_.frmExtend_Program().Hide();
}

} // namespace corvex::ui
