#pragma once
// The settings window of the source tools: which assembler or compiler builds the source, the
// options put before the source file, the error file opened after a failed build and with
// what, whether the build's information window is shown, and the ccsc option of the HEX open.
// Opened modally from the main window's menu; the build reads its display check box, which
// loads the window hidden when it is not loaded.
//
// A tool chosen here is in use at once (App::settings6.AsmFilePathWithFileName); OK stores
// what changed, Cancel or an OK without changes puts the tool in use before the window opened
// back.

#include "forms/CheckBox.h"
#include "forms/CommandButton.h"
#include "forms/CommonDialog.h"
#include "forms/Form.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/OptionButton.h"
#include "forms/TextBox.h"

#include <string>

namespace corvex {
class App;
}

namespace corvex::tools {

class frmMPASMWIN final : public forms::Form {
public:
    explicit frmMPASMWIN(App& app);

    forms::Label Label1{*this, "Label1"};
    forms::TextBox txtAsmPath{*this, "txtAsmPath"};
    forms::CommandButton cmdOpenAsm{*this, "cmdOpenAsm"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox txtAsmOption{*this, "txtAsmOption"};
    forms::Frame Frame1{*this, "Frame1"};
    forms::Label Label4{*this, "Label4"};
    forms::TextBox Text_After_File{*this, "Text_After_File"};
    forms::OptionButton Option_Notopad{*this, "Option_Notopad"};
    forms::OptionButton Option_Editer{*this, "Option_Editer"};
    forms::CheckBox Chk_asm_option_Display{*this, "Chk_asm_option_Display"};
    forms::Frame Frame3{*this, "Frame3"};
    forms::CheckBox Check_ccsc_device_info{*this, "Check_ccsc_device_info"};
    forms::Frame Frame2{*this, "Frame2"};
    forms::Label Label2{*this, "Label2"};
    forms::CommandButton OKButton{*this, "OKButton"};
    forms::CommandButton CancelButton{*this, "CancelButton"};
    forms::CommonDialog CommonDialog1{*this, "CommonDialog1"};

    // Events.
    void Form_Load();
    void cmdOpenAsm_Click();
    void OKButton_Click();
    void CancelButton_Click();
    void txtAsmOption_Change();
    void Text_After_File_Change();
    void Option_Notopad_Click();
    void Option_Editer_Click();
    void Check_ccsc_device_info_Click();

    // The tool in use when the window was loaded; Cancel puts it back.
    std::string Saved_AsmFilePathWithFileName;
    // Something in the window changed since the last save or refused tool file.
    bool Setting_Change_Flag = false;

protected:
    void design() override;

private:
    void connectEvents();

    App& app_;
    // A tool file was accepted since the window was loaded, so OK stores the tool keys.
    bool toolAccepted_ = false;
};

} // namespace corvex::tools
