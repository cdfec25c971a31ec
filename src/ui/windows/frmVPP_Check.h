#pragma once
// The voltage check window: switches the board's programming voltages (VPP/VDD) and signals
// (PGC/PGD) on and off so that the user can measure them. The main window stays disabled
// while it is open, and the window holds the board as an operation does, so that the extended
// window starts nothing on the port; closing it switches the outputs off and releases the port.

#include "forms/CommandButton.h"
#include "forms/ControlArray.h"
#include "forms/Form.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/TextBox.h"

#include <memory>

namespace corvex {
class App;
class OperationRun;
} // namespace corvex
namespace corvex::link {
struct Exchange;
}

namespace corvex::ui {

class frmVPP_Check final : public forms::Form {
public:
    explicit frmVPP_Check(App& app);
    ~frmVPP_Check() override;

    forms::TextBox Text1{*this, "Text1"};
    forms::Frame Frame1{*this, "Frame1"};
    forms::CommandButton Power_ON{*this, "Power_ON"};
    forms::CommandButton Power_OFF{*this, "Power_OFF"};
    forms::ControlArray<forms::Label> Label1{*this, "Label1"};

    // Handlers (ui/ops/frmVPP_Check.cpp).
    void Form_Load();
    void Power_ON_Click();
    void Power_OFF_Click();
    void Form_Unload(int& cancel);

protected:
    void design() override;

private:
    void connectEvents();
    // Runs a switch on a board that answered the check when the window opened; false, after
    // saying so on the status line, when there is none or the port has failed since.
    bool send(const link::Exchange& row);

    App& app_;
    bool boardAnswered_ = false;
    // From the load to the unload.
    std::unique_ptr<OperationRun> holding_;
};

} // namespace corvex::ui
