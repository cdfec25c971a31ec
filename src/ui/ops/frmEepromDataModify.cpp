// The EEPROM editor's handlers: the working copy made at load, the grid filled from it, the
// selected byte in the four editors, each edit stored and shown by the others, and OK putting
// the copy back into EE_Buffer.
#include "ui/windows/frmEepromDataModify.h"

#include "app/App.h"
#include "core/model/ByteCharacters.h"
#include "core/model/DecimalText.h"
#include "core/model/EepromEditBytes.h"
#include "core/model/HexDigits.h"
#include "core/model/TextCharacters.h"
#include "core/ops/BufferViews.h"
#include "core/ops/PIC18_MODULE_Views.h"
#include "core/ops/SettingsKeys.h"
#include "core/ops/StoredPlace.h"
#include "device/model/PgmTypeTraits.h"
#include "ui/ops/EepromEditorOpen.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace corvex::ui {

namespace {

constexpr int CharacterColumn = 17;
constexpr int LastByteColumn = 16;

constexpr std::string_view Header = "　Adr.|^0x00|^0x01|^0x02|^0x03|^0x04|^0x05|^0x06|^0x07|^0x08|"
                                    "^0x09|^0x0A|^0x0B|^0x0C|^0x0D|^0x0E|^0x0F|ASCII";

// The EEPROM layout of EE_Buffer is the PIC18 one for every PIC18 key, whatever the device's
// name ("PIC18LF..." devices included).
EepromLayout layoutOf(App& app) {
    return pgmtype::isPic18(app.device.values.PGM_TYPE) ? EepromLayout::OneByte
                                                        : EepromLayout::TwoByte;
}

std::string twoDigits(std::uint8_t b) {
    std::string digits;
    appendHexByte(digits, b);
    return digits;
}

} // namespace

frmEepromDataModify::frmEepromDataModify(App& app)
    : Form(app.host(), "frmEepromDataModify"), app_(app) {
    design();
    connectEvents();
}

void frmEepromDataModify::Form_Load() {
    Left = storedTwips(app_, &Settings6::EepromDataModifyLeft, "EepromDataModifyLeft");
    Top = storedTwips(app_, &Settings6::EepromDataModifyTop, "EepromDataModifyTop");
    HFlexGrid_setting();
    EE_Edit_Buffer.clear();
    if (app_.device.values.EEPROM_BYTE <= 0)
        return;
    EE_Edit_Buffer = eepromEditCopy(app_.buffers, app_.device.values.EEPROM_BYTE, layoutOf(app_));
    EE_Display();
}

void frmEepromDataModify::Form_Unload(int&) {
    settings::save(app_, &Settings6::EepromDataModifyLeft, static_cast<float>(Left()));
    settings::save(app_, &Settings6::EepromDataModifyTop, static_cast<float>(Top()));
}

void frmEepromDataModify::HFlexGrid_setting() {
    MSFGrid1.FormatString = std::string(Header);
    // The address column holds "0x" and six digits whole.
    MSFGrid1.ColWidth(0) = 840;
    MSFGrid1.ColAlignment(0) = forms::flexAlignLeftCenter;
    for (int col = 1; col <= LastByteColumn; ++col) {
        MSFGrid1.ColWidth(col) = 450;
        MSFGrid1.ColAlignment(col) = forms::flexAlignCenterCenter;
    }
    MSFGrid1.ColWidth(CharacterColumn) = 2000;
    MSFGrid1.ColAlignment(CharacterColumn) = forms::flexAlignLeftCenter;
}

void frmEepromDataModify::EE_Display() {
    MousePointer = forms::vbHourglass;
    sbStatusBar.Panels(1).Text = "ＥＥＰＲＯＭデータ表示中です。　しばらくお待ちください。";
    host().DoEvents();
    // The fill's own moves of the current cell select nothing.
    Edit_Busy = true;
    // The dump also goes to temp.txt; a work folder that cannot take it does not stop the fill.
    const std::string folder = app_.frmMain().workFolder();
    std::ofstream file;
    if (!folder.empty())
        file.open(folder + "temp.txt", std::ios::binary | std::ios::trunc);
    MSFGrid1.Visible = false;
    MSFGrid1.Row = 0;
    MSFGrid1.Col = 0;
    MSFGrid1.Cols = CharacterColumn + 1;
    const int rows = eepromGridRows(EE_Edit_Buffer.size());
    MSFGrid1.Rows = 1 + rows;
    const double lastAddress = static_cast<double>(EE_Edit_Buffer.size()) - 1;
    int shownProgress = 0;
    for (int row = 1; row <= rows; ++row) {
        const std::string text = eepromGridRow(EE_Edit_Buffer, row, ByteCharacters::GridFill);
        MSFGrid1.Row = row;
        MSFGrid1.Col = 0;
        MSFGrid1.RowSel = row;
        MSFGrid1.ColSel = CharacterColumn;
        MSFGrid1.Clip = text;
        file << text << '\n';
        const auto progress = static_cast<int>(roundHalfEven((16.0 * row - 1) * 100 / lastAddress));
        if (progress != shownProgress) {
            shownProgress = progress;
            sbStatusBar.Panels(3).Text = std::to_string(progress) + "%";
        }
    }
    file.close();
    MSFGrid1.Row = 1;
    MSFGrid1.Col = 1;
    HFlexGrid_setting();
    Edit_Busy = false;
    MSFGrid1_Click();
    MSFGrid1.Visible = true;
    MousePointer = forms::vbDefault;
    sbStatusBar.Panels(1).Text = "ＥＥＰＲＯＭデータ表示終了";
}

std::optional<std::size_t> frmEepromDataModify::currentAddress() const {
    const int row = MSFGrid1.Row();
    const int col = MSFGrid1.Col();
    if (row < 1 || col < 1 || col > LastByteColumn)
        return std::nullopt;
    const auto address = static_cast<std::size_t>(16 * (row - 1) + col - 1);
    if (address >= EE_Edit_Buffer.size())
        return std::nullopt;
    return address;
}

void frmEepromDataModify::showCurrentByte() {
    const std::optional<std::size_t> address = currentAddress();
    if (!address)
        return;
    Edit_Busy = true;
    const std::uint8_t b = EE_Edit_Buffer[*address];
    Text_modify_dec.Text = std::to_string(b);
    Text_modify_hex.Text = twoDigits(b);
    Text_modify_asc.Text = byteCharacter(b, ByteCharacters::Printable);
    showBits(b);
    Edit_Busy = false;
    sbStatusBar.Panels(3).Text = "ADDRESS:" + std::to_string(*address);
}

void frmEepromDataModify::showBits(std::uint8_t b) {
    for (int k = 0; k < 8; ++k)
        ChkBin[k].Value = (b >> k & 1) != 0 ? forms::vbChecked : forms::vbUnchecked;
}

void frmEepromDataModify::MSFGrid1_Click() {
    // A click on a row's characters selects the row's last byte.
    if (MSFGrid1.Col() == CharacterColumn)
        MSFGrid1.Col = LastByteColumn;
    if (Edit_Busy)
        return;
    showCurrentByte();
    // Typing replaces the two digits at once. A box that cannot take the focus yet (the
    // window is being loaded) is passed by.
    Text_modify_dec.SetFocus();
    Text_modify_hex.SetFocus();
    Text_modify_hex.SelStart = 0;
    Text_modify_hex.SelLength = static_cast<int>(textCharacters(Text_modify_hex.Text()).size());
}

void frmEepromDataModify::MSFGrid1_RowColChange() {
    if (Edit_Busy)
        return;
    // The character column is no byte: its row's last byte is taken instead (which moves the
    // cell again and comes back here).
    if (MSFGrid1.Col() == CharacterColumn) {
        MSFGrid1.Col = LastByteColumn;
        return;
    }
    keepRowInView();
    showCurrentByte();
}

void frmEepromDataModify::keepRowInView() {
    const int row = MSFGrid1.Row();
    if (row < MSFGrid1.TopRow())
        MSFGrid1.TopRow = std::max(row, MSFGrid1.FixedRows());
    while (!MSFGrid1.RowIsVisible(row) && MSFGrid1.TopRow() < row)
        MSFGrid1.TopRow = MSFGrid1.TopRow() + 1;
}

void frmEepromDataModify::ChkBin_Click(int) {
    edit(Source::Bits);
}

void frmEepromDataModify::Text_modify_dec_Change() {
    edit(Source::Decimal);
}

void frmEepromDataModify::Text_modify_hex_Change() {
    edit(Source::Hexadecimal);
}

void frmEepromDataModify::edit(Source source) {
    if (MSFGrid1.Col() == CharacterColumn || Edit_Busy)
        return;
    const std::optional<std::size_t> address = currentAddress();
    if (!address)
        return;
    Edit_Busy = true;
    std::optional<std::uint8_t> value;
    switch (source) {
    case Source::Bits: {
        std::array<bool, 8> ticked{};
        for (int k = 0; k < 8; ++k)
            ticked[static_cast<std::size_t>(k)] = ChkBin[k].Value() == forms::vbChecked;
        value = bitsEdit(ticked);
        break;
    }
    case Source::Decimal: {
        const DecimalEdit typed = decimalEdit(Text_modify_dec.Text());
        if (typed.showsMaximum)
            Text_modify_dec.Text = "255";
        value = typed.byte;
        break;
    }
    case Source::Hexadecimal:
        value = hexEdit(Text_modify_hex.Text());
        break;
    }
    if (value)
        EE_Edit_Buffer[*address] = *value;
    showEdited(EE_Edit_Buffer[*address], source);
    Edit_Busy = false;
}

void frmEepromDataModify::showEdited(std::uint8_t b, Source source) {
    if (source != Source::Decimal)
        Text_modify_dec.Text = std::to_string(b);
    if (source != Source::Hexadecimal)
        Text_modify_hex.Text = twoDigits(b);
    Text_modify_asc.Text = byteCharacter(b, ByteCharacters::Edited);
    const int row = MSFGrid1.Row();
    MSFGrid1.TextMatrix(row, MSFGrid1.Col()) = eepromCellText(b);
    if (source != Source::Bits)
        showBits(b);
    MSFGrid1.TextMatrix(row, CharacterColumn) =
        eepromRowCharacters(EE_Edit_Buffer, row, ByteCharacters::Edited);
}

void frmEepromDataModify::OKButton_Click() {
    const EepromLayout layout = layoutOf(app_);
    putEepromEditCopy(app_.buffers, EE_Edit_Buffer, layout);
    if (layout == EepromLayout::OneByte)
        PIC18_MODULE::EEPROM_Display(app_);
    else
        Module1::EEPROM_Display(app_);
    Unload();
}

void frmEepromDataModify::CancelButton_Click() {
    Unload();
}

void openEepromEditor(App& app) {
    if (app.device.values.EEPROM_BYTE == 0)
        return;
    app.buffers.LastAddressOfUserDataForPIC18_Byte = app.device.values.EEPROM_BYTE;
    app.frmEepromDataModify().Show(forms::vbModal);
}

} // namespace corvex::ui
