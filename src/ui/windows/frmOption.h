#pragma once
// The port dialog: the user chooses the board's port, COM1 to COM20, each shown with the
// device it stands for; OK opens it once as a test and stores the number. Start-up shows it
// modally when no port is stored yet.

#include "forms/CommandButton.h"
#include "forms/ControlArray.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/OptionButton.h"

namespace corvex {
class App;
}

namespace corvex::ui {

class frmOption final : public forms::Form {
public:
    explicit frmOption(App& app);

    static constexpr int Ports = 20;

    forms::ControlArray<forms::OptionButton> Option_Com{*this, "Option_Com"};
    // The device path behind each number ("/dev/ttyUSB0"), beside its option.
    forms::ControlArray<forms::Label> Label_Device{*this, "Label_Device"};
    forms::CommandButton Command_Ok{*this, "Command_Ok"};
    forms::CommandButton Command1{*this, "Command1"};

    // Events.
    void Form_Load();
    void Command_Ok_Click();
    void Command_Ok_KeyPress(int& keyAscii);
    void Command1_Click();

protected:
    void design() override;

private:
    void connectEvents();

    App& app_;
};

} // namespace corvex::ui
