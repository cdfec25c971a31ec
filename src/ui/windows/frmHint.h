#pragma once
// The overwrite question, asked before a chip that is not blank is written over. The caller
// sets the two lines, shows it modally and reads Dialog_Answer: 1 "はい", 2 "キャンセル" or the
// close box, 3 after "ヒントを表示" while the question stays open (the button opens the
// production check document).

#include "forms/CommandButton.h"
#include "forms/ControlArray.h"
#include "forms/Form.h"
#include "forms/Label.h"

namespace corvex {
class App;
}

namespace corvex::ui {

class frmHint final : public forms::Form {
public:
    explicit frmHint(App& app);

    forms::ControlArray<forms::Label> Label1{*this, "Label1"};
    forms::CommandButton cmdOK{*this, "cmdOK"};
    forms::CommandButton cmdCancel{*this, "cmdCancel"};
    forms::CommandButton CmdHint{*this, "CmdHint"};

    // Handlers (ui/ops/frmHint.cpp).
    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();
    void CmdHint_Click();
    void Form_QueryUnload(int& cancel, int unloadMode);

protected:
    void design() override;

private:
    void connectEvents();

    App& app_;
};

} // namespace corvex::ui
