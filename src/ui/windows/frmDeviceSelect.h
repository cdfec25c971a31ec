#pragma once
// The device chooser: start-up shows it modally when the command line names a HEX file, so that
// the file is loaded for the device the user picks. The command line's first option may name
// the device; the chooser then takes it without showing itself.

#include "forms/ComboBox.h"
#include "forms/CommandButton.h"
#include "forms/Form.h"
#include "forms/Label.h"

namespace corvex {
class App;
}

namespace corvex::ui {

class frmDeviceSelect final : public forms::Form {
public:
    explicit frmDeviceSelect(App& app);

    forms::Label Label1{*this, "Label1"};
    forms::ComboBox Combo_device{*this, "Combo_device"};
    forms::CommandButton OKButton{*this, "OKButton"};
    forms::CommandButton CancelButton{*this, "CancelButton"};

    // Handlers (device/ops/frmDeviceSelect.cpp).
    void Form_Load();
    void Form_QueryUnload(int& cancel, int unloadMode);
    void OKButton_Click();
    void CancelButton_Click();

protected:
    void design() override;

private:
    void connectEvents();

    App& app_;
};

} // namespace corvex::ui
