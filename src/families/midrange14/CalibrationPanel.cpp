#include "families/midrange14/CalibrationPanel.h"

#include "app/App.h"
#include "forms/Color.h"

#include <initializer_list>

namespace corvex::families::midrange14 {

namespace {

constexpr forms::Color kDisabledBack = forms::RGB(224, 224, 224);
constexpr forms::Color kEnabledBack = forms::RGB(255, 255, 255);

// The information panel's tabs; the sheet names the one its module shows.
constexpr int kInformationTabs = 10;

// The defaults: "010" for POR and BOR, the centre "000 (中央値)" for LVD and WUR, the smallest
// value of the PIC16F684/688 lists.
constexpr int kPorBorDefault = 6;
constexpr int kLvdWurDefault = 4;
constexpr int kFourStepDefault = 3;
constexpr int kSevenStepDefault = 6;

void fill(forms::ComboBox& combo, const SelectorList& list, int selected) {
    combo.Clear();
    for (const std::string_view item : list.items)
        combo.AddItem(std::string(item));
    combo.ListIndex = selected;
}

void fillFcal(forms::ComboBox& combo) {
    combo.Clear();
    for (const std::string& item : fcalItems())
        combo.AddItem(item);
    combo.ListIndex = kFcalCentreIndex;
}

void switchCombo(forms::ComboBox& combo, bool enabled, forms::Color back) {
    combo.Enabled = enabled;
    combo.BackColor = back;
}

void select(forms::ComboBox& combo, const SelectorList& list, int value) {
    if (const auto index = indexOfField(list, value))
        combo.ListIndex = *index;
}

std::uint16_t imageWord(const App& app, std::size_t n) {
    const auto& image = app.buffers.CFG_Image;
    return static_cast<std::uint16_t>(image[2 * n] << 8 | image[2 * n + 1]);
}

void setImageWord(App& app, std::size_t n, std::uint16_t word) {
    app.buffers.CFG_Image[2 * n] = static_cast<std::uint8_t>(word >> 8);
    app.buffers.CFG_Image[2 * n + 1] = static_cast<std::uint8_t>(word & 0xFF);
}

} // namespace

void Device_Init(App& app, const Profile& profile) {
    auto& main = app.frmMain();
    auto& info = main.SSTab_MCU_Information;
    info.Visible = false;
    for (forms::ComboBox* other : {&main.Cmb_BOD_Calib, &main.Cmb_POR_Calib, &main.Cmb_FCAL_Calib})
        other->Enabled = false;
    main.Chk_12F_CalibData_Select.Enabled = true;
    const CalibrationFields& fields = profile.calibration;
    info.Tab = fields.panelTab;
    for (int tab = 0; tab < kInformationTabs; ++tab)
        info.TabVisible(tab) = tab == fields.panelTab;
    main.Text_ID.Visible = true;
    main.Frame2.Visible = true;
    main.Chk_12F_CalibData_Select.Visible = true;
    main.SSTab91X.Visible = true;

    switch (fields.layoutOf(main.Combo_device.Text())) {
    case PorBor::None:
        break;
    case PorBor::TwoBitPor:
        fill(main.Combo_POR_91X, kFourStepPor, kFourStepDefault);
        fill(main.Combo_BOR_91X, kSevenStepBor, kSevenStepDefault);
        break;
    case PorBor::ThreeBit:
        fill(main.Combo_POR_91X, kEightStep, kPorBorDefault);
        fill(main.Combo_BOR_91X, kEightStep, kPorBorDefault);
        if (fields.wakeUpAndLvd) {
            fill(main.Combo_LVD_91X, kEightStep, kLvdWurDefault);
            fill(main.Combo_WUR_63X, kEightStep, kLvdWurDefault);
        }
        break;
    }
    fillFcal(main.Combo_FCAL_91X);

    // Checked: the chip keeps its own calibration words and no selector is used.
    const bool chipData = main.Chk_12F_CalibData_Select.Value() == forms::vbChecked;
    const forms::Color back = chipData ? kDisabledBack : kEnabledBack;
    for (forms::ComboBox* combo : {&main.Combo_FCAL_91X, &main.Combo_BOR_91X, &main.Combo_POR_91X})
        switchCombo(*combo, !chipData, back);
    switchCombo(main.Combo_LVD_91X, false, back);
    if (fields.wakeUpAndLvd)
        switchCombo(main.Combo_WUR_63X, false, back);

    for (forms::TextBox* id : {&main.Text_ID1, &main.Text_ID2, &main.Text_ID3, &main.Text_ID4})
        id->Text = "3FFF";
    info.Visible = true;
    app.host().DoEvents();
}

void showCalibration(App& app, const Profile& profile) {
    auto& main = app.frmMain();
    const CalibrationFields& fields = profile.calibration;
    const std::size_t first = profile.layout.firstCalibrationWord;
    const PorBor layout = fields.layoutOf(main.Combo_device.Text());
    const Calibration1 word1 = calibrationFields1(imageWord(app, first), layout);
    main.Combo_FCAL_91X.ListIndex = fcalIndexOf(word1.fcal);
    switch (layout) {
    case PorBor::None:
        return;
    case PorBor::TwoBitPor:
        select(main.Combo_POR_91X, kFourStepPor, word1.por);
        select(main.Combo_BOR_91X, kSevenStepBor, word1.bor);
        return;
    case PorBor::ThreeBit:
        select(main.Combo_POR_91X, kEightStep, word1.por);
        select(main.Combo_BOR_91X, kEightStep, word1.bor);
        break;
    }
    if (fields.wakeUpAndLvd) {
        const Calibration2 word2 = calibrationFields2(imageWord(app, first + 1));
        select(main.Combo_LVD_91X, kEightStep, word2.lvd);
        select(main.Combo_WUR_63X, kEightStep, word2.wur);
    }
}

void composeCalibration(App& app, const Profile& profile) {
    auto& main = app.frmMain();
    const CalibrationFields& fields = profile.calibration;
    const std::size_t first = profile.layout.firstCalibrationWord;
    Calibration1 word1{.fcal = fcalOfItem(main.Combo_FCAL_91X.Text())};
    switch (fields.layoutOf(main.Combo_device.Text())) {
    case PorBor::None:
        break;
    case PorBor::TwoBitPor:
        word1.por = fieldOfItem(kFourStepPor, main.Combo_POR_91X.Text());
        word1.bor = fieldOfItem(kSevenStepBor, main.Combo_BOR_91X.Text());
        break;
    case PorBor::ThreeBit:
        word1.por = fieldOfItem(kEightStep, main.Combo_POR_91X.Text());
        word1.bor = fieldOfItem(kEightStep, main.Combo_BOR_91X.Text());
        break;
    }
    setImageWord(app, first, calibrationWord1(word1, fields.fill));
    if (fields.wakeUpAndLvd)
        setImageWord(app, first + 1,
                     calibrationWord2({.wur = fieldOfItem(kEightStep, main.Combo_WUR_63X.Text()),
                                       .lvd = fieldOfItem(kEightStep, main.Combo_LVD_91X.Text())}));
}

} // namespace corvex::families::midrange14
