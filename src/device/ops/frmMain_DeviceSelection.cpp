// Device selection: the click of the main window's device list, also run by code (start-up,
// the HEX file commands). The device shown in Combo_device becomes the selected one: its
// description is read, the grid, buffers and panel follow it, the family sets up, and for some
// families the user says in which order the programming voltages come.
#include "ui/windows/frmMain.h"

#include "app/App.h"
#include "core/ops/BlankSkipSetting.h"
#include "core/ops/SelectedDeviceChecksum.h"
#include "core/ops/SettingsKeys.h"
#include "core/ops/StatusLine.h"
#include "core/ops/ViewClear.h"
#include "device/model/DeviceGroups.h"
#include "device/model/FirmwareCheck.h"
#include "device/ops/ConfigGrid.h"
#include "device/ops/DeviceInfoRead.h"
#include "device/ops/DeviceInit.h"
#include "device/ops/PanelLayout.h"
#include "device/ops/PowerUpQuestion.h"

namespace corvex::ui {

namespace {

// Informs of a board firmware older than the device needs, else shows the device comment;
// before any board has answered, only from the second selection on.
void firmwareCheck(App& app) {
    auto& device = app.device;
    if (device.Device_Selected_Once || app.link.Board_Connected) {
        const float board = replyFirmwareVersion(app.link.Firm_Reply);
        Module1::msgCmt(app,
                        firmwareCheckMessage(board, device.values.FIRM, device.values.COMMENT));
    }
    device.Device_Selected_Once = true;
}

} // namespace

void frmMain::Combo_device_Click() {
    if (app_.files.Hex_Device_Select)
        return;
    const std::string name = Combo_device.Text();
    if (name.empty())
        return;
    auto& device = app_.device;
    if (app_.link.Board_Connected)
        Module1::msgCmt(app_, "", "");
    // The extended window works on one device; it does not outlive its choice.
    if (app_.frmExtend_Program().Loaded())
        app_.frmExtend_Program().Unload();
    CmbInit.Visible = false;
    TxtInit.Visible = false;
    if (name != device.Device_Name) {
        app_.run.counters.Pass_Count = 0;
        app_.run.counters.Pgm_Count = 0;
        app_.run.counters.Error_Count = 0;
    }
    Chk_UseFileData.Value = forms::vbUnchecked;
    Chk_UseFileData.Enabled = false;
    device.Device_Name = name;
    Module1::PGM_View_Clear(app_);
    Mod_HFGrid::Device_Info_Read(app_);
    if (device.Ini_Error != 0) {
        // The description said why it cannot be read; no device stays selected.
        Combo_device.ListIndex = -1;
        return;
    }
    // The socket picture is shown when it is not already: shown again, it would take the keys
    // from the device list at every choice.
    ui::frmBoard& board = app_.frmBoard();
    if (!mnuBoardInfomation.Checked())
        board.Hide();
    else if (!board.Visible())
        board.Show(forms::vbModeless, this);
    Mod_HFGrid::HFGrid_Refresh(app_);
    mnuPcBufferMemoryClear_Click();
    firmwareCheck(app_);
    settings::save(app_, &Settings6::deviceNew, Combo_device.ListIndex());
    settings::save(app_, &Settings6::deviceName, name);
    Mod_HFGrid::CFG_Words_Update(app_);
    LblCheckSUM.Caption = Mod_MCU::CheckSUM_Calc(app_);
    Module1::BlankSkip_Setting(app_);

    panel::reset(app_);
    const DeviceGroup group = deviceGroupOf(name);
    panel::familyRow(app_, group);
    runDeviceInit(app_, familyInitModuleOf(group));
    askPowerUpOrder(app_);
    panel::algorithmKey(app_);
    runDeviceInit(app_, lateInitModuleOf(name));
    SSTab_MCU_Information.Visible = true;
}

} // namespace corvex::ui
