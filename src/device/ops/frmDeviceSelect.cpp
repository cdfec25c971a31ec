// The device chooser's handlers: the list of every device, the current device preselected,
// the command line's first option taken at once when it names a listed device.
#include "ui/windows/frmDeviceSelect.h"

#include "app/App.h"
#include "device/model/DeviceListRead.h"

#include <algorithm>

namespace corvex::ui {

frmDeviceSelect::frmDeviceSelect(App& app) : Form(app.host(), "frmDeviceSelect"), app_(app) {
    design();
    connectEvents();
}

void frmDeviceSelect::Form_Load() {
    auto& main = app_.frmMain();
    Left = main.Left + 700;
    Top = main.Top + 2700;
    host().DoEvents();
    const auto offered = listedDevices(app_.device.Device_List);
    Combo_device.Clear();
    for (auto name = offered.begin(); name != offered.end() && !name->empty(); ++name)
        Combo_device.AddItem(*name);
    if (main.Combo_device.ListIndex() < Combo_device.ListCount())
        Combo_device.ListIndex = main.Combo_device.ListIndex();
    host().DoEvents();
    const std::string& option = app_.startUp.Cmd_Option1;
    if (option.empty() || std::ranges::find(offered, option) == offered.end())
        return;
    Combo_device.Text = option;
    app_.startUp.Selected_Device = Combo_device.Text();
    host().DoEvents();
    Unload();
}

void frmDeviceSelect::Form_QueryUnload(int&, int unloadMode) {
    // Closing the chooser is its Cancel: no file is loaded for a device nobody chose.
    if (unloadMode == forms::vbFormControlMenu)
        app_.startUp.Cmd_Words.clear();
}

void frmDeviceSelect::OKButton_Click() {
    app_.startUp.Selected_Device = Combo_device.Text();
    Hide();
}

void frmDeviceSelect::CancelButton_Click() {
    app_.startUp.Cmd_Words.clear();
    Unload();
}

} // namespace corvex::ui
