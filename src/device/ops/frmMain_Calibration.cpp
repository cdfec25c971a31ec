// The main window's handlers of the calibration editors, the parity view switch and the
// OSCCAL word box of the device panel.
#include "ui/windows/frmMain.h"

#include "app/App.h"
#include "core/ops/BufferViews.h"
#include "core/ops/StatusLine.h"
#include "device/model/CalibrationTips.h"
#include "device/model/PgmTypeTraits.h"
#include "device/ops/OsccalInfo.h"
#include "device/ops/PanelControls.h"

namespace corvex::ui {

void frmMain::Chk_12F_CalibData_Select_Click() {
    // Checked: programming keeps the chip's own calibration data, the panel's values are off.
    const bool panelValues = Chk_12F_CalibData_Select.Value() != forms::vbChecked;
    switchValueControl(Text_Calib_Data, panelValues);
    Chk_UseFileData.Enabled = panelValues;
    switchValueControl(Text_OSCCAL_Data,
                       panelValues && Chk_UseFileData.Value() != forms::vbChecked);
    switchValueControl(Text_BG, panelValues && pgmtype::keyOf(app_.device.values.PGM_TYPE) ==
                                                   pgmtype::Key::k12F6);
    for (forms::ComboBox* combo : {&Combo_FCAL, &Combo_BOR, &Combo_POR, &Combo_FCAL_91X,
                                   &Combo_BOR_91X, &Combo_POR_91X, &Combo_LVD_91X, &Combo_WUR_63X})
        switchValueControl(*combo, panelValues);
}

void frmMain::Chk_12F_CalibData_Select_GotFocus() {
    Module1::msgCmt(app_, ChipCalibrationTip);
    CmbInit.Visible = false;
}

void frmMain::Chk_UseFileData_Click() {
    switchValueControl(Text_OSCCAL_Data, Chk_UseFileData.Value() != forms::vbChecked);
}

void frmMain::Chk_UseFileData_GotFocus() {
    if (Chk_UseFileData.Value() == forms::vbChecked)
        Module1::msgCmt(app_, FileCalibrationTip);
    else if (Chk_UseFileData.Value() == forms::vbUnchecked)
        Module1::msgCmt(app_, TypedCalibrationTip);
}

void frmMain::Check_Parity_Disp_Click() {
    Module1::PGM_Display(app_);
}

void frmMain::calibrationComboGotFocus(const forms::ComboBox& combo) {
    if (const auto tip = calibrationComboTip(combo.Name(), Combo_device.Text()))
        Module1::msgCmt(app_, *tip);
}

void frmMain::Combo_FCAL_GotFocus() {
    calibrationComboGotFocus(Combo_FCAL);
}
void frmMain::Combo_BOR_GotFocus() {
    calibrationComboGotFocus(Combo_BOR);
}
void frmMain::Combo_POR_GotFocus() {
    calibrationComboGotFocus(Combo_POR);
}
void frmMain::Combo_FCAL_91X_GotFocus() {
    calibrationComboGotFocus(Combo_FCAL_91X);
}
void frmMain::Combo_BOR_91X_GotFocus() {
    calibrationComboGotFocus(Combo_BOR_91X);
}
void frmMain::Combo_POR_91X_GotFocus() {
    calibrationComboGotFocus(Combo_POR_91X);
}
void frmMain::Combo_LVD_91X_GotFocus() {
    calibrationComboGotFocus(Combo_LVD_91X);
}
void frmMain::Combo_WUR_63X_GotFocus() {
    calibrationComboGotFocus(Combo_WUR_63X);
}

void frmMain::SSTab91X_Click(int) {
    if (const auto tip =
            calibrationTabTip(SSTab91X.TabCaption(SSTab91X.Tab())(), Combo_device.Text()))
        Module1::msgCmt(app_, tip->message, tip->extra);
}

void frmMain::Text_OSCCAL_Data_Change() {
    core12::OSCCAL_Info_Show(app_);
}

void frmMain::Text_OSCCAL_Data_GotFocus() {
    Module1::msgCmt(app_, "プログラムエリア最終番地のキャリブレーションデータを変更します。");
}

} // namespace corvex::ui
