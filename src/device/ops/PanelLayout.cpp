#include "device/ops/PanelLayout.h"

#include "app/App.h"
#include "device/model/PgmTypeTraits.h"
#include "device/ops/PanelControls.h"

namespace corvex::panel {

namespace {

// What a family row does to a control: leave it, show it or hide it.
enum class Show { Keep, Yes, No };

// One row of stage 2.
struct FamilyRow {
    DeviceGroup group;
    Show SSTab91X, Combo_FCAL_91X, Combo_POR_91X, Combo_BOR_91X, Combo_LVD_91X, Combo_WUR_63X;
    Show idWords;           // Text_ID1 to Text_ID4 and their labels Label10(0) to (3)
    Show calibration88x;    // Combo_FCAL, Combo_POR, Combo_BOR and their labels Label11(0) to (2)
    bool disableCalibCheck; // Chk_12F_CalibData_Select disabled
};

constexpr Show K = Show::Keep, Y = Show::Yes, N = Show::No;

constexpr FamilyRow familyRows[] = {
    {DeviceGroup::EnhancedMidrange, N, K, K, K, K, K, Y, N, false},
    {DeviceGroup::F88x, N, K, K, K, K, K, Y, Y, false},
    {DeviceGroup::F91x, Y, Y, Y, Y, Y, N, Y, N, false},
    {DeviceGroup::F6xx, Y, Y, Y, Y, N, N, Y, N, false},
    {DeviceGroup::F63x, Y, Y, Y, Y, Y, Y, Y, N, false},
    {DeviceGroup::F609, Y, Y, N, N, N, N, Y, N, false},
    {DeviceGroup::F785, Y, N, N, N, N, N, Y, N, true},
    {DeviceGroup::F716, N, N, N, N, N, N, Y, N, true},
    {DeviceGroup::Other, N, K, K, K, K, K, N, N, false},
};

void apply(forms::Control& control, Show show) {
    if (show != Show::Keep)
        control.Visible = show == Show::Yes;
}

// Selects information tab n and shows it.
void selectTab(ui::frmMain& window, int n) {
    window.SSTab_MCU_Information.Tab = n;
    window.SSTab_MCU_Information.TabVisible(n) = true;
}

void silicon(ui::frmMain& window, bool shown) {
    for (forms::Control* c :
         {&window.Lbl_ID_Dev, &window.Lbl_ID_Rev, &window.Lbl_div, &window.Lbl_rev})
        c->Visible = shown;
}

// The calibration word's tab of the parts that keep one: its labels on and the chip's own
// calibration data chosen.
void calibrationTab(ui::frmMain& window, int tab) {
    selectTab(window, tab);
    window.Label_Calib.Enabled = true;
    window.Lbl_Calib_ReadWrite_Data.Text = "--";
    window.Label_CalibInfo.Enabled = true;
    window.Chk_12F_CalibData_Select.Visible = true;
    window.Chk_12F_CalibData_Select.Enabled = true;
    window.Chk_12F_CalibData_Select.Value = forms::vbChecked;
}

// Stage 3 of the calibrated 12- and 14-bit parts ("12C5", "12C6", "12F6").
void calibrated(ui::frmMain& window, bool bandGapLabel) {
    calibrationTab(window, 0);
    window.Text_Calib_Data.Text = "FF";
    switchValueControl(window.Text_Calib_Data, false);
    window.Text_BG.Text = "3";
    switchValueControl(window.Text_BG, false);
    window.Label_BG.Enabled = bandGapLabel;
}

// The ID box and the silicon information of the chip: 8 digits for PIC18, else 4.
void idBox(App& app, bool pic18) {
    auto& window = app.frmMain();
    window.Label_DEV_id.Caption = "--";
    window.Label_DEV_rev.Caption = "--";
    window.Frame2.Visible = true;
    silicon(window, !pic18);
    window.Lbl_ID_Dev.Caption = "";
    window.Lbl_ID_Rev.Caption = "";
    const std::string erased = pic18 ? "FFFFFFFF" : "FFFF";
    window.Text_ID.MaxLength = static_cast<int>(erased.size());
    window.Text_ID.Text = erased;
    app.buffers.ID_Text = erased;
}

} // namespace

void reset(App& app) {
    auto& window = app.frmMain();
    auto& config = window.SSTab_Config;
    config.Visible = false;
    config.Tab = 0;
    for (int n = 1; n <= ConfigWordCount; ++n)
        config.TabVisible(n - 1) = app.device.values.CONFIG_Present[n] == 1;
    config.Visible = true;
    auto& info = window.SSTab_MCU_Information;
    info.Visible = false;
    info.Tab = 3;
    for (int t = 0; t < info.Tabs(); ++t)
        info.TabVisible(t) = false;
    window.Chk_12F_CalibData_Select.Visible = false;
    window.Text_Calib_Data.Enabled = false;
    window.Text_Calib_Data.Text = "--";
    window.Label_Calib.Enabled = false;
    window.Lbl_Calib_ReadWrite_Data.Text = "--";
    window.Label_CalibInfo.Enabled = false;
    window.Check_Parity_Disp.Enabled = false;
    window.Check_Parity_Disp.Value = forms::vbUnchecked;
    window.Lbl_ID_Dev.Caption = "";
    window.Lbl_ID_Rev.Caption = "";
}

void familyRow(App& app, DeviceGroup group) {
    auto& window = app.frmMain();
    for (const FamilyRow& row : familyRows) {
        if (row.group != group)
            continue;
        apply(window.SSTab91X, row.SSTab91X);
        apply(window.Combo_FCAL_91X, row.Combo_FCAL_91X);
        apply(window.Combo_POR_91X, row.Combo_POR_91X);
        apply(window.Combo_BOR_91X, row.Combo_BOR_91X);
        apply(window.Combo_LVD_91X, row.Combo_LVD_91X);
        apply(window.Combo_WUR_63X, row.Combo_WUR_63X);
        for (forms::Control* c :
             {&window.Text_ID1, &window.Text_ID2, &window.Text_ID3, &window.Text_ID4})
            apply(*c, row.idWords);
        window.Label10.each([&](int, forms::Label& label) { apply(label, row.idWords); });
        for (forms::Control* c : {&window.Combo_FCAL, &window.Combo_POR, &window.Combo_BOR})
            apply(*c, row.calibration88x);
        window.Label11.each([&](int, forms::Label& label) { apply(label, row.calibration88x); });
        if (row.disableCalibCheck)
            window.Chk_12F_CalibData_Select.Enabled = false;
        window.Text_ID.MaxLength = 4;
    }
}

void algorithmKey(App& app) {
    auto& window = app.frmMain();
    switch (pgmtype::traitsOf(app.device.values.PGM_TYPE).panel) {
    case pgmtype::Panel::Flash16F5x:
        selectTab(window, 3);
        window.Label_Calib.Visible = false;
        window.Label_Calib.Enabled = false;
        window.Lbl_Calib_ReadWrite_Data.Text = "--";
        window.Lbl_Calib_ReadWrite_Data.Visible = false;
        window.Label_CalibInfo.Enabled = true;
        window.Label_CalibInfo.Visible = false;
        window.Chk_12F_CalibData_Select.Visible = false;
        window.Chk_12F_CalibData_Select.Enabled = true;
        window.Chk_12F_CalibData_Select.Value = forms::vbChecked;
        window.Chk_UseFileData.Value = forms::vbUnchecked;
        switchValueControl(window.Text_OSCCAL_Data, false);
        window.Text_OSCCAL_Data.Visible = true;
        window.Text_Calib_Data.Text = "--";
        window.Text_Calib_Data.Visible = false;
        switchValueControl(window.Text_Calib_Data, false);
        window.Label_BG.Enabled = false;
        switchValueControl(window.Text_BG, false);
        silicon(window, false);
        return;
    case pgmtype::Panel::Osccal10F:
        calibrationTab(window, 5);
        window.Chk_UseFileData.Value = forms::vbUnchecked;
        switchValueControl(window.Text_OSCCAL_Data, false);
        window.Text_Calib_Data.Text = "--";
        switchValueControl(window.Text_Calib_Data, false);
        window.Text_BG.Text = "3";
        switchValueControl(window.Text_BG, false);
        window.Label_BG.Enabled = false;
        silicon(window, false);
        return;
    case pgmtype::Panel::Calib12C:
        calibrated(window, false);
        return;
    case pgmtype::Panel::Calib12F:
        calibrated(window, true);
        return;
    case pgmtype::Panel::Parity16C715:
        selectTab(window, 1);
        window.Check_Parity_Disp.Enabled = true;
        window.Check_Parity_Disp.Value = forms::vbUnchecked;
        return;
    case pgmtype::Panel::Pic18:
        selectTab(window, 2);
        idBox(app, true);
        return;
    case pgmtype::Panel::Other:
        window.SSTab_MCU_Information.TabVisible(2) = false;
        idBox(app, false);
        return;
    }
}

} // namespace corvex::panel
