#pragma once
// The power-up option window: the order in which the board applies VDD and VPP, reversed by
// "逆順" at once, and the delay between them, taken by "更新" and "OK". Device selection sets
// both again from the device's description.

#include "forms/CommandButton.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/TextBox.h"

namespace corvex {
class App;
}

namespace corvex::ui {

class frmPowerOption final : public forms::Form {
public:
    explicit frmPowerOption(App& app);

    forms::Label Label1{*this, "Label1"};
    forms::Label Label2{*this, "Label2"};
    forms::CommandButton Cmd_Power_up_toggle{*this, "Cmd_Power_up_toggle"};
    forms::Label Label3{*this, "Label3"};
    forms::TextBox Text1{*this, "Text1"};
    forms::CommandButton cmdOK{*this, "cmdOK"};
    forms::CommandButton cmdCancel{*this, "cmdCancel"};
    forms::CommandButton cmdApply{*this, "cmdApply"};

    // Handlers (ui/ops/frmPowerOption.cpp).
    void Form_Load();
    void Cmd_Power_up_toggle_Click();
    void cmdApply_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void design() override;

private:
    void connectEvents();
    // Takes the delay typed in Text1; false after saying why a text is no delay.
    bool takeDelay();

    App& app_;
};

} // namespace corvex::ui
