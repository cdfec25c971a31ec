// The main window's port commands: the port dialog followed by the board search, the search
// on a double click of the firmware label, and the board model the last search stored. None
// of them touches the port while an operation runs.
#include "app/App.h"
#include "core/ops/OperationRun.h"
#include "core/ops/SettingsKeys.h"
#include "link/ops/Mod_MCU.h"
#include "ui/windows/frmMain.h"

namespace corvex::ui {

void frmMain::searchBoard() {
    const OperationRun running(app_);
    Mod_MCU::Board_Search(app_);
}

// Not while an operation uses the port: the dialog's test would close it under the operation.
void frmMain::confirm_Click() {
    if (!OperationRun::isFree(app_))
        return;
    app_.frmOption().Show(forms::vbModal);
    searchBoard();
}

// The button leaves the port closed; the menu command leaves it open.
void frmMain::Command_com_Click() {
    confirm_Click();
    Mod_MCU::Com_Release(app_);
}

void frmMain::Command_com_GotFocus() {
    CmbInit.Visible = false;
}

// A double click also delivers a click first, so the label's help text shows before the
// search starts.
void frmMain::Label_FirmwareVersion_DblClick() {
    CmbInit.Visible = false;
    if (OperationRun::isFree(app_))
        searchBoard();
}

void frmMain::Cmd_BeforeModule_Click() {
    const std::string model = settings::readText(app_, "FirmModule", "");
    host().MsgBox("前回セットされていたファームウエアモジュールの型番。    \r \r" + model,
                  forms::vbInformation | forms::vbOKOnly, "");
}

} // namespace corvex::ui
