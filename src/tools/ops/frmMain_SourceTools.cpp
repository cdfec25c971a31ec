// The main window's source tool commands: the settings window, the choice of the source, the
// build with its reload, the build followed by programming, the editor and the overwrite
// search.
#include "app/App.h"
#include "core/ops/SettingsKeys.h"
#include "tools/model/SourceNames.h"
#include "tools/model/ToolKind.h"
#include "tools/model/ToolTexts.h"
#include "tools/ops/BuildFollowUp.h"
#include "tools/ops/SourceBuild.h"
#include "ui/windows/frmMain.h"

namespace corvex::ui {

using namespace tools;

void frmMain::mnuMPASMsetting_Click() {
    // Modal, so the main window waits until the settings window unloads.
    app_.frmMPASMWIN().Show(forms::vbModal, this);
}

void frmMain::mnuSourceOpen_Click() {
    // The kind picks the dialog's filter and default extension: an assembler is offered .ASM
    // files, picc and ccsc .C files.
    const bool assembler =
        toolKindOf(app_.settings6.AsmFilePathWithFileName) == ToolKind::Assembler;
    settings::read(app_, "OPEN_DIR0");
    CommonDialog1.CancelError = true;
    CommonDialog1.DialogTitle = std::string(texts::ChooseSourceTitle);
    CommonDialog1.InitDir = app_.settings6.OPEN_DIR0;
    CommonDialog1.Flags = forms::cdlOFNHideReadOnly;
    CommonDialog1.FileName = "";
    CommonDialog1.Filter = std::string(assembler ? texts::AsmSourceFilter : texts::CSourceFilter);
    CommonDialog1.DefaultExt = assembler ? "ASM" : "C";
    if (!CommonDialog1.ShowOpen())
        return;
    const std::string chosen = CommonDialog1.FileName();
    // Hex_File_Path is set before the existence check, so a chosen name with no file still becomes
    // the HEX path, while the folder and the caption stay unchanged.
    app_.buffers.Hex_File_Path = hexPathFor(chosen);
    if (!Vb_common::File_Exist(chosen))
        return;
    settings::save(app_, &Settings6::OPEN_DIR0, folderOf(chosen));
    Caption = app_.startUp.Title_Text + app_.buffers.Hex_File_Path;
}

void frmMain::mnuASMwithRELOAD_Click() {
    // The result is not needed here; buildAndReload reports its own failures.
    buildAndReload(app_);
}

void frmMain::mnuAsmReloadProgram_Click() {
    // Programming follows only a build that left its HEX file and reloaded it, so never after
    // picc, a failure, a time-out or a cancel.
    if (buildAndReload(app_))
        programBuiltFile(app_);
}

void frmMain::mnuSerch_Click() {
    app_.frmSerch().Show(forms::vbModeless, this);
}

void frmMain::mnuEditer_Click() {
    settings::read(app_, "OPEN_DIR0");
    CommonDialog1.CancelError = true;
    CommonDialog1.DialogTitle = std::string(texts::EditTitle);
    CommonDialog1.InitDir = app_.settings6.OPEN_DIR0;
    CommonDialog1.Filter = std::string(texts::EditFilter);
    CommonDialog1.DefaultExt = "";
    // The name field starts with a pattern covering both source kinds.
    CommonDialog1.FileName = "*.asm;*.c";
    CommonDialog1.Flags = forms::cdlOFNHideReadOnly;
    if (!CommonDialog1.ShowOpen())
        return;
    // With EditerA set, the user's editor opens the file; otherwise the desktop's opener does.
    openTextFile(app_, CommonDialog1.FileName(), app_.settings().read("EditerA", "True") == "True");
}

} // namespace corvex::ui
