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

// The defaults of the lists the sheet gives no default for: the centre "000 (中央値)" for LVD
// and WUR, the smallest value of the four- and seven-step lists.
constexpr int kLvdWurDefault = 4;
constexpr int kFourStepDefault = 3;
constexpr int kSevenStepDefault = 6;

// The FCAL, POR and BOR selectors of the sheet's page.
struct Selectors {
    forms::ComboBox& fcal;
    forms::ComboBox& por;
    forms::ComboBox& bor;
};

Selectors selectorsOf(ui::frmMain& main, SelectorPage page) {
    switch (page) {
    case SelectorPage::Page:
        return {main.Combo_FCAL, main.Combo_POR, main.Combo_BOR};
    case SelectorPage::Tabs91X:
        break;
    }
    return {main.Combo_FCAL_91X, main.Combo_POR_91X, main.Combo_BOR_91X};
}

// The POR and BOR lists of a layout; none for FCAL alone.
struct PorBorLists {
    const SelectorList* por;
    const SelectorList* bor;
};

PorBorLists listsOf(PorBor layout) {
    switch (layout) {
    case PorBor::None:
        break;
    case PorBor::TwoBitPor:
        return {&kFourStepPor, &kSevenStepBor};
    case PorBor::ThreeBit:
        return {&kEightStep, &kEightStep};
    }
    return {nullptr, nullptr};
}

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

// The information page of the sheet's tab alone.
void showPanelTab(forms::TabControl& info, int panelTab) {
    info.Tab = panelTab;
    for (int tab = 0; tab < kInformationTabs; ++tab)
        info.TabVisible(tab) = tab == panelTab;
}

// The calibration-source box is the user's to turn only where it is shown and not locked.
// Elsewhere it is ticked: the value a previous device left in it, which the user can neither see
// nor change, must not decide that the chip's calibration is erased and written from selectors
// the user may not even see.
void settleSourceBox(forms::CheckBox& box, const CalibrationFields& fields) {
    const bool usersChoice = fields.sourceBoxShown && !fields.sourceBoxLocked;
    box.Enabled = usersChoice;
    if (!usersChoice)
        box.Value = forms::vbChecked;
}

// The ID box alone on the sheet's page; the power-up order is not the user's to turn.
void setUpIdBoxAlone(App& app, const Profile& profile) {
    auto& main = app.frmMain();
    auto& info = main.SSTab_MCU_Information;
    info.Visible = false;
    const std::initializer_list<forms::ComboBox*> others{&main.Cmb_BOD_Calib, &main.Cmb_POR_Calib,
                                                         &main.Cmb_FCAL_Calib};
    for (forms::ComboBox* other : others)
        other->Enabled = false;
    settleSourceBox(main.Chk_12F_CalibData_Select, profile.calibration);
    for (forms::ComboBox* other : others)
        other->Visible = false;
    showPanelTab(info, profile.calibration.panelTab);
    main.Label10.each([](int, forms::Label& label) { label.Visible = false; });
    main.Label11.each([](int, forms::Label& label) { label.Visible = false; });
    for (forms::ComboBox* combo : {&main.Combo_BOR, &main.Combo_POR, &main.Combo_FCAL})
        combo->Visible = false;
    main.Text_ID.Visible = true;
    main.Frame2.Visible = true;
    main.Chk_12F_CalibData_Select.Visible = false;
    for (forms::TextBox* id : {&main.Text_ID1, &main.Text_ID2, &main.Text_ID3, &main.Text_ID4})
        id->Visible = false;
    info.Visible = true;
    main.SSTab91X.Visible = false;
    auto& power = app.frmPowerOption();
    power.Load();
    power.Cmd_Power_up_toggle.Visible = false;
    app.host().DoEvents();
}

} // namespace

void Device_Init(App& app, const Profile& profile) {
    if (profile.calibration.setUp == PanelSetUp::IdBoxAlone) {
        setUpIdBoxAlone(app, profile);
        return;
    }
    auto& main = app.frmMain();
    auto& info = main.SSTab_MCU_Information;
    info.Visible = false;
    for (forms::ComboBox* other : {&main.Cmb_BOD_Calib, &main.Cmb_POR_Calib, &main.Cmb_FCAL_Calib})
        other->Enabled = false;
    const CalibrationFields& fields = profile.calibration;
    settleSourceBox(main.Chk_12F_CalibData_Select, fields);
    showPanelTab(info, fields.panelTab);
    main.Text_ID.Visible = true;
    main.Frame2.Visible = fields.sourceBoxShown;
    main.Chk_12F_CalibData_Select.Visible = fields.sourceBoxShown;
    const bool onTabs = fields.page == SelectorPage::Tabs91X;
    if (onTabs)
        main.SSTab91X.Visible = fields.selectorTabsShown;

    const Selectors selectors = selectorsOf(main, fields.page);
    switch (fields.layoutOf(main.Combo_device.Text())) {
    case PorBor::None:
        break;
    case PorBor::TwoBitPor:
        fill(selectors.por, kFourStepPor, kFourStepDefault);
        fill(selectors.bor, kSevenStepBor, kSevenStepDefault);
        break;
    case PorBor::ThreeBit:
        fill(selectors.por, kEightStep, fields.eightStepDefault);
        fill(selectors.bor, kEightStep, fields.eightStepDefault);
        break;
    }
    if (fields.second != Word2::None)
        fill(main.Combo_LVD_91X, kEightStep, kLvdWurDefault);
    if (fields.second == Word2::WakeUpAndLvd)
        fill(main.Combo_WUR_63X, kEightStep, kLvdWurDefault);
    fillFcal(selectors.fcal);

    // Checked: the chip keeps its own calibration words and no selector is used.
    const bool chipData = main.Chk_12F_CalibData_Select.Value() == forms::vbChecked;
    const forms::Color back = chipData ? kDisabledBack : kEnabledBack;
    for (forms::ComboBox* combo : {&selectors.fcal, &selectors.bor, &selectors.por})
        switchCombo(*combo, !chipData, back);
    // The LVD selector of the tabs follows the box where LVD alone makes the second word;
    // beside WUR it stays off, as WUR does.
    if (onTabs)
        switchCombo(main.Combo_LVD_91X, fields.second == Word2::LvdOnly && !chipData, back);
    if (fields.second == Word2::WakeUpAndLvd)
        switchCombo(main.Combo_WUR_63X, false, back);

    for (forms::TextBox* id : {&main.Text_ID1, &main.Text_ID2, &main.Text_ID3, &main.Text_ID4})
        id->Text = "3FFF";
    info.Visible = fields.sourceBoxShown;
    app.host().DoEvents();
}

void showCalibration(App& app, const Profile& profile) {
    if (profile.calibration.sourceBoxShown)
        selectCalibration(app, profile);
}

void selectCalibration(App& app, const Profile& profile) {
    auto& main = app.frmMain();
    const CalibrationFields& fields = profile.calibration;
    const std::size_t first = profile.layout.firstCalibrationWord;
    const PorBor layout = fields.layoutOf(main.Combo_device.Text());
    const Selectors selectors = selectorsOf(main, fields.page);
    const Calibration1 word1 = calibrationFields1(imageWord(app, first), layout);
    selectors.fcal.ListIndex = fcalIndexOf(word1.fcal);
    if (const PorBorLists lists = listsOf(layout); lists.por != nullptr) {
        select(selectors.por, *lists.por, word1.por);
        select(selectors.bor, *lists.bor, word1.bor);
    }
    if (fields.second == Word2::None)
        return;
    const Calibration2 word2 = calibrationFields2(imageWord(app, first + 1), fields.second);
    select(main.Combo_LVD_91X, kEightStep, word2.lvd);
    if (fields.second == Word2::WakeUpAndLvd)
        select(main.Combo_WUR_63X, kEightStep, word2.wur);
}

void composeCalibration(App& app, const Profile& profile) {
    auto& main = app.frmMain();
    const CalibrationFields& fields = profile.calibration;
    const std::size_t first = profile.layout.firstCalibrationWord;
    const Selectors selectors = selectorsOf(main, fields.page);
    Calibration1 word1{.fcal = fcalOfItem(selectors.fcal.Text())};
    if (const PorBorLists lists = listsOf(fields.layoutOf(main.Combo_device.Text()));
        lists.por != nullptr) {
        word1.por = fieldOfItem(*lists.por, selectors.por.Text());
        word1.bor = fieldOfItem(*lists.bor, selectors.bor.Text());
    }
    setImageWord(app, first, calibrationWord1(word1, fields.fill));
    if (fields.second == Word2::None)
        return;
    setImageWord(app, first + 1,
                 calibrationWord2({.wur = fieldOfItem(kEightStep, main.Combo_WUR_63X.Text()),
                                   .lvd = fieldOfItem(kEightStep, main.Combo_LVD_91X.Text())},
                                  fields.second));
}

} // namespace corvex::families::midrange14
