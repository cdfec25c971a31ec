// The configuration-block design's calibration selectors on tab 4: set up at device selection, then
// set only from the calibration word a configuration read finds; the silicon labels beside them.
#include "families/midrange14/configblock/ConfigBlock.h"

#include "app/App.h"
#include "core/model/HexDigits.h"
#include "families/midrange14/ConfigSpaceReply.h"
#include "families/midrange14/SignMagnitudeCalibration.h"

namespace corvex::families::midrange14::configblock {

namespace {

constexpr int kInformationTabs = 10;

void fill(forms::ComboBox& combo, std::span<const std::string_view> items, int selected) {
    combo.Clear();
    for (const std::string_view item : items)
        combo.AddItem(std::string(item));
    combo.ListIndex = selected;
}

std::string threeDigits(unsigned value) {
    return {hexDigitChar(value >> 8), hexDigitChar(value >> 4), hexDigitChar(value)};
}

} // namespace

void Device_Init(App& app, const Profile& sheet) {
    auto& main = app.frmMain();
    auto& info = main.SSTab_MCU_Information;
    info.Visible = false;
    forms::ComboBox* const selectors[] = {&main.Cmb_BOD_Calib, &main.Cmb_POR_Calib,
                                          &main.Cmb_FCAL_Calib};
    for (forms::ComboBox* combo : selectors)
        combo->Enabled = true;
    main.Chk_12F_CalibData_Select.Enabled = true;
    info.Tab = sheet.calibration.panelTab;
    for (int tab = 0; tab < kInformationTabs; ++tab)
        info.TabVisible(tab) = tab == sheet.calibration.panelTab;
    main.Text_ID.Visible = true;
    main.Frame2.Visible = true;
    main.Chk_12F_CalibData_Select.Visible = true;
    fill(main.Cmb_BOD_Calib, bodItems(), kBodDefault);
    fill(main.Cmb_POR_Calib, porItems(), kPorDefault);
    main.Cmb_FCAL_Calib.Clear();
    for (const std::string& item : signedFcalItems())
        main.Cmb_FCAL_Calib.AddItem(item);
    main.Cmb_FCAL_Calib.ListIndex = kSignedFcalDefault;
    // The selectors only show the chip's word: nothing here writes it.
    for (forms::ComboBox* combo : selectors)
        combo->Enabled = false;
    main.Chk_12F_CalibData_Select.Enabled = false;
    info.Visible = true;
    app.host().DoEvents();
}

void showSilicon(App& app, const Profile& sheet, std::span<const std::uint8_t> reply) {
    auto& main = app.frmMain();
    const std::uint8_t high = reply[2 * kDeviceIdWord];
    const std::uint8_t low = reply[2 * kDeviceIdWord + 1];
    main.Lbl_ID_Rev.Caption = threeDigits(low & sheet.identity.revisionMask);
    main.Lbl_ID_Dev.Caption = threeDigits(sheet.identity.fieldOf(high, low));
    const SignMagnitudeItems items = signMagnitudeItemsOf(
        static_cast<std::uint16_t>(wordAt(reply, sheet.layout.firstCalibrationWord)));
    main.Cmb_BOD_Calib.ListIndex = items.bod;
    main.Cmb_POR_Calib.ListIndex = items.por;
    main.Cmb_FCAL_Calib.ListIndex = items.fcal;
}

} // namespace corvex::families::midrange14::configblock
