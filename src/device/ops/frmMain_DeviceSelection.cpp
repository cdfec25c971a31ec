// The device selection as the file commands and start-up need it: the device shown in
// Combo_device becomes the selected one, its description is read, its list position is
// stored and the panel follows it. The configuration grid, the firmware-version comparison
// and the family initialisation join it with the device panel.

#include "app/App.h"
#include "core/ops/BlankSkipSetting.h"
#include "core/ops/SettingsKeys.h"
#include "core/ops/ViewClear.h"
#include "device/ops/DeviceInfoRead.h"

namespace corvex::ui {

void frmMain::Combo_device_Click() {
    if (app_.files.Hex_Device_Select || Combo_device.ListIndex() < 0)
        return;
    Module1::PGM_View_Clear(app_);
    app_.device.Device_Name = Combo_device.Text();
    Mod_HFGrid::Device_Info_Read(app_);
    settings::save(app_, &Settings6::deviceNew, Combo_device.ListIndex());
    Module1::BlankSkip_Setting(app_);
}

} // namespace corvex::ui
