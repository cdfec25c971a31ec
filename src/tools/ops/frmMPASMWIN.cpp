// The handlers of the source tools' settings window.
#include "tools/windows/frmMPASMWIN.h"

#include "app/App.h"
#include "core/ops/SettingsKeys.h"
#include "tools/model/SourceNames.h"
#include "tools/model/ToolTexts.h"

namespace corvex::tools {

frmMPASMWIN::frmMPASMWIN(App& app) : Form(app.host(), "frmMPASMWIN"), app_(app) {
    design();
    connectEvents();
}

void frmMPASMWIN::Form_Load() {
    // Each load starts a new session: no tool is accepted yet, and the tool recorded here is the
    // one Cancel returns to.
    toolAccepted_ = false;
    Saved_AsmFilePathWithFileName = app_.settings6.AsmFilePathWithFileName;
    txtAsmPath.Text = Saved_AsmFilePathWithFileName;
    Label2.Caption = texts::settingsNote();
    // Each fill that differs from the design raises the control's change handler, as the user's
    // edit would: with the default settings the window counts as changed once loaded.
    auto& store = app_.settings();
    txtAsmOption.Text = store.read("AsmOption", "/q");
    Text_After_File.Text = store.read("AsmAfter", "lst");
    // The option keys are stored as the texts "True"/"False"; any other stored text reads as
    // false.
    Option_Notopad.Value = store.read("EditerA", "True") == "True";
    Option_Editer.Value = store.read("EditerB", "False") == "True";
    // Only "1" checks a box; any other stored text leaves it clear.
    Check_ccsc_device_info.Value = store.read("CCSC_option", "0") == "1" ? 1 : 0;
    Chk_asm_option_Display.Value = store.read("Display_option", "0") == "1" ? 1 : 0;
    Option_Editer.Caption = std::string(texts::EditerCaption);
}

void frmMPASMWIN::cmdOpenAsm_Click() {
    CommonDialog1.DialogTitle = std::string(texts::ChooseToolTitle);
    CommonDialog1.FileName = "";
    CommonDialog1.InitDir = app_.settings().read("AsmFilePath", "");
    CommonDialog1.Filter = std::string(texts::ToolFilter);
    CommonDialog1.DefaultExt = "";
    CommonDialog1.Flags = forms::cdlOFNHideReadOnly;
    // A cancelled dialog changes nothing, not even the change flag.
    if (!CommonDialog1.ShowOpen())
        return;
    const std::string chosen = CommonDialog1.FileName();
    // A refused file clears Setting_Change_Flag, so an OK right after it puts back the saved tool
    // and stores none of the window's other edits.
    if (!isToolFile(chosen)) {
        host().MsgBox(std::string(texts::NotATool), forms::vbOKOnly);
        Setting_Change_Flag = false;
        return;
    }
    app_.settings6.AsmFilePathWithFileName = chosen;
    txtAsmPath.Text = chosen;
    toolAccepted_ = true;
    Setting_Change_Flag = true;
}

void frmMPASMWIN::OKButton_Click() {
    // Without a change, OK acts as Cancel: the tool recorded at load or at the last save goes back
    // in use and nothing is stored.
    if (!Setting_Change_Flag) {
        app_.settings6.AsmFilePathWithFileName = Saved_AsmFilePathWithFileName;
    } else {
        // The tool keys are written only after a tool has been accepted; AsmFilePath is derived as
        // that tool's folder.
        if (toolAccepted_) {
            app_.settings6.AsmFilePath = folderOf(app_.settings6.AsmFilePathWithFileName);
            settings::write(app_, "AsmFilePathWithFileName");
            settings::write(app_, "AsmFilePath");
        }
        settings::save(app_, &Settings6::AsmOption, txtAsmOption.Text());
        settings::save(app_, &Settings6::AsmAfter, Text_After_File.Text());
        settings::save(app_, &Settings6::EditerA, Option_Notopad.Value());
        settings::save(app_, &Settings6::EditerB, Option_Editer.Value());
        settings::save(app_, &Settings6::CCSC_option,
                       static_cast<std::int16_t>(Check_ccsc_device_info.Value()));
        settings::save(app_, &Settings6::Display_option,
                       static_cast<std::int16_t>(Chk_asm_option_Display.Value()));
        Setting_Change_Flag = false;
        // What is saved is in use; a later Cancel goes back to it.
        Saved_AsmFilePathWithFileName = app_.settings6.AsmFilePathWithFileName;
    }
    Unload();
}

void frmMPASMWIN::CancelButton_Click() {
    // Only the tool path needs putting back; the other values live in the controls, and the next
    // load reads them again from the store.
    app_.settings6.AsmFilePathWithFileName = Saved_AsmFilePathWithFileName;
    Unload();
}

// Each change handler only sets the flag, and OK reads the values from the controls.
// Chk_asm_option_Display has no handler here, so toggling only that box leaves the flag as it was.
void frmMPASMWIN::txtAsmOption_Change() {
    Setting_Change_Flag = true;
}

void frmMPASMWIN::Text_After_File_Change() {
    Setting_Change_Flag = true;
}

void frmMPASMWIN::Option_Notopad_Click() {
    Setting_Change_Flag = true;
}

void frmMPASMWIN::Option_Editer_Click() {
    Setting_Change_Flag = true;
}

void frmMPASMWIN::Check_ccsc_device_info_Click() {
    Setting_Change_Flag = true;
}

} // namespace corvex::tools
