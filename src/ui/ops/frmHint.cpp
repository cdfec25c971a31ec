// The overwrite question's handlers: the answer in Dialog_Answer, 2 from the moment it loads.
#include "ui/windows/frmHint.h"

#include "app/App.h"
#include "ui/ops/ProgramDocuments.h"

namespace corvex::ui {

frmHint::frmHint(App& app) : Form(app.host(), "frmHint"), app_(app) {
    design();
    connectEvents();
}

void frmHint::Form_Load() {
    app_.run.control.Dialog_Answer = 2;
    host().DoEvents();
    // The top edge at the main window's middle, centred across it.
    auto& main = app_.frmMain();
    Top = main.Top + main.Height / 2;
    Left = main.Left + main.Width / 2 - Width / 2;
}

void frmHint::cmdOK_Click() {
    app_.run.control.Dialog_Answer = 1;
    Unload();
}

void frmHint::cmdCancel_Click() {
    app_.run.control.Dialog_Answer = 2;
    Unload();
}

// The close box answers no, also after the hint: a chip is written over only on "はい".
void frmHint::Form_QueryUnload(int&, int unloadMode) {
    if (unloadMode == forms::vbFormControlMenu)
        app_.run.control.Dialog_Answer = 2;
}

void frmHint::CmdHint_Click() {
    app_.run.control.Dialog_Answer = 3;
    openProgramDocument(app_, ProductionCheckPdf);
}

} // namespace corvex::ui
