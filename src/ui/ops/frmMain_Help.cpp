// The help menu of the main window.
#include "app/App.h"
#include "core/ops/OperationRun.h"
#include "link/ops/Mod_MCU.h"
#include "ui/ops/ProgramDocuments.h"
#include "ui/windows/frmMain.h"

namespace corvex::ui {

// After a transfer the board runs other firmware, or only its loader: the firmware label is
// brought up to date by searching the board again. The window takes the port, so not while an
// operation runs.
void frmMain::mnuFirmwareUpdate_Click() {
    if (!OperationRun::isFree(app_))
        return;
    auto& update = app_.Dialog_Update();
    update.Show(forms::vbModal, this);
    if (!update.boardRewritten())
        return;
    app_.link.Board_Connected = false;
    searchBoard();
    Mod_MCU::Com_Release(app_);
}

void frmMain::version_Click() {
    app_.frmAbout().Show();
}

void frmMain::nmuindex_Click() {
    app_.frmIndex().Show(forms::vbModal);
}

void frmMain::mnuBoardAmend_Click() {
    openProgramDocument(app_, ProductionCheckPDF, "上書き保存");
}

void frmMain::mnuHelp_Click() {
    openProgramDocument(app_, HelpFile);
}

} // namespace corvex::ui
