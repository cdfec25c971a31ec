#pragma once
// The overwrite search window: finds the program words that up to four code words can
// overwrite by programming alone, writes a disassembly listing of the program buffer with
// those words marked to dis_asm.asm in the work folder, shows it, and saves it where the user
// chooses. Opened without blocking from the main window's option menu; 14-bit cores only.

#include "forms/CommandButton.h"
#include "forms/CommonDialog.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/RichTextBox.h"
#include "forms/TextBox.h"
#include "tools/model/SearchCodes.h"

#include <cstdint>
#include <string>

namespace corvex {
class App;
}

namespace corvex::tools {

struct ListingCore;

class frmSerch final : public forms::Form {
public:
    explicit frmSerch(App& app);

    forms::Label Label1{*this, "Label1"};
    forms::TextBox SerchCode1{*this, "SerchCode1"};
    forms::TextBox SerchCode2{*this, "SerchCode2"};
    forms::TextBox SerchCode3{*this, "SerchCode3"};
    forms::TextBox SerchCode4{*this, "SerchCode4"};
    forms::CommandButton CmdSerch{*this, "CmdSerch"};
    forms::CommandButton CmdSaveAsm{*this, "CmdSaveAsm"};
    forms::CommandButton CmdEnd{*this, "CmdEnd"};
    forms::Label Lbl_flag_cnt{*this, "Lbl_flag_cnt"};
    forms::RichTextBox RichResult{*this, "RichResult"};
    forms::CommonDialog CommonDialog2{*this, "CommonDialog2"};

    // Events.
    void Form_Load();
    void Form_Unload(int& cancel);
    void Form_Resize();
    void CmdSerch_Click();
    void CmdSaveAsm_Click();
    void CmdEnd_Click();

    // The listings: the program buffer of a 14-bit or a 12-bit core written to dis_asm.asm in
    // the work folder with the search codes' marks, the count in Lbl_flag_cnt. The search
    // button runs the 14-bit one.
    void Core14_serch();
    void Core12_serch();

    // The selected device's name without "PIC", taken at loading and at each listing.
    std::string Device_Str;
    // "14" or "12": the core of the device selected when the window was loaded ("" for a
    // device of neither core).
    std::string Core_Str;
    // The device selected at loading is one of the 16C54 to 16C57.
    bool Family_16C5X_Flag = false;
    SearchCodes Search_Codes;
    std::int32_t Changeable_Count = 0;

protected:
    void design() override;

private:
    void connectEvents();
    void writeListing(const ListingCore& core, const std::string& includeFile);

    App& app_;
    bool searching_ = false;
};

} // namespace corvex::tools
