#pragma once
// The power-up question: in which order the board applies the programming voltages for the
// device just selected. Device selection shows it modally for the families that may run their
// own code when VDD comes first; the answer (Dialog_Answer 1: VPP first, 2: VDD first) sets
// POWER_MODE. Closing it without a button answers 2.

#include "forms/CommandButton.h"
#include "forms/Form.h"
#include "forms/Label.h"

namespace corvex {
class App;
}

namespace corvex::ui {

class Frm_VPP_DECIDE final : public forms::Form {
public:
    explicit Frm_VPP_DECIDE(App& app);

    forms::Label Label1{*this, "Label1"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton Command2{*this, "Command2"};

    // Handlers (ui/ops/Frm_VPP_DECIDE.cpp).
    void Form_Load();
    void Command1_Click();
    void Command2_Click();

protected:
    void design() override;

private:
    void connectEvents();

    App& app_;
};

} // namespace corvex::ui
