// The serial-number settings' handlers: the end address and byte count, the display radix of
// the value boxes, switching serialization on (which reloads the HEX file) and off, and the
// step that advances the serial value and shows the bytes it writes.
#include "ui/windows/frmSerialPgmSetting.h"

#include "app/App.h"
#include "core/model/DecimalText.h"
#include "core/ops/SettingsKeys.h"
#include "core/ops/StoredPlace.h"

#include <algorithm>
#include <cmath>

namespace corvex::ui {

namespace {

constexpr const char* StartHint =
    "【設定を有効にする】をチェックすると、シリアライゼーション・プログラミングを開始します。";
constexpr const char* StepHint =
    "【設定を有効にする】をチェックすると、シリアライゼーションプログラミングを開始します。";
// Each message below goes to Label2 from ChkSettingEnable_Click or Command1_Click, at the check
// named by the text.
constexpr const char* NoQuantity = "書き込み数量を設定してください。";
constexpr const char* NoHexFile = "HEXファイルが開かれていません。メニューバの "
                                  "【ファイル】【開く】から、HEXファイルを開いてください。";
constexpr const char* SwitchedOn =
    "シリアライゼーションが有効になりました。\r\n設定変更はできません。";
constexpr const char* SwitchedOff =
    "シリアライゼーションが無効になりました。\r\n設定変更できます。";
constexpr const char* QuantityReached =
    "予定の書き込み数量に達しました。【設定を有効にする】のチェック"
    "をはずして、再設定を行って下さい。";
constexpr const char* NoIncrement = "増分データ値を設定してください。";
constexpr const char* OutOfRange =
    "シリアルデータが範囲を超えます。開始データ値と増分データ値を確認してください。";

} // namespace

frmSerialPgmSetting::frmSerialPgmSetting(App& app)
    : Form(app.host(), "frmSerialPgmSetting"), app_(app) {
    design();
    connectEvents();
}

// Serial_Data is reset to zero at every load. A reopened window therefore starts from zero until
// TxtDataStart changes. ListIndex 0 selects the first byte-count entry.
void frmSerialPgmSetting::Form_Load() {
    Left = storedTwips(app_, &Settings6::SPSLeft, "SPSLeft");
    Top = storedTwips(app_, &Settings6::SPSTop, "SPSTop");
    Serial_Data = 0;
    TxtWriteByteNumber.ListIndex = 0;
    TxtWrotDataHex.Caption = "00";
    Label2.Caption = StartHint;
    LBL_LAOUCFPIC18.Caption = "LastAddressOfUserCodeForPIC18_Word = " +
                              std::to_string(app_.buffers.LastAddressOfUserCodeForPIC18_Word);
}

// The place stored here under SPSLeft and SPSTop is what Form_Load reads back next time.
void frmSerialPgmSetting::Form_Unload(int&) {
    // Serialization is off whenever the window closes.
    ChkSettingEnable.Value = forms::vbUnchecked;
    settings::save(app_, &Settings6::SPSLeft, static_cast<float>(Left()));
    settings::save(app_, &Settings6::SPSTop, static_cast<float>(Top()));
}

void frmSerialPgmSetting::OKButton_Click() {
    Unload();
}

// The count is clamped to -1..8, so a text reading 12 gives 8.
int frmSerialPgmSetting::byteCount() const {
    const double count = roundHalfEven(leadingDecimal(TxtWriteByteNumber.Text()));
    return static_cast<int>(std::clamp(count, -1.0, 8.0));
}

double frmSerialPgmSetting::quantity() const {
    // The quantity box follows the display radix like the other value boxes, so it is read
    // in that radix.
    if (hexadecimal())
        return unsignedHexValue(TxtDataFinsh.Text()).value_or(0);
    // In hexadecimal, a text that does not parse counts as 0. ChkSettingEnable_Click then refuses
    // to switch on.
    return leadingDecimal(TxtDataFinsh.Text());
}

// The done count is always decimal, because Command1_Click writes it with std::to_string.
double frmSerialPgmSetting::done() const {
    return leadingDecimal(TxtFinshCount.Text());
}

// When serialEndAddress gives no value, the old end address stays shown.
void frmSerialPgmSetting::showEndAddress() {
    if (const auto end = serialEndAddress(TxtStartAddress.Text(), TxtWriteByteNumber.Text()))
        TxtEndAddress.Caption = *end;
}

// An emptied start address keeps the last end address.
void frmSerialPgmSetting::TxtStartAddress_Change() {
    if (!TxtStartAddress.Text().empty())
        showEndAddress();
}

void frmSerialPgmSetting::TxtWriteByteNumber_Click() {
    showEndAddress();
    // The bytes a step will show, as zeros.
    TxtWrotDataHex.Caption = serialBytesText(0, byteCount());
}

// An empty box changes nothing. A text that does not parse keeps the previous Serial_Data, yet
// Label2 still shows that value.
void frmSerialPgmSetting::TxtDataStart_Change() {
    if (TxtDataStart.Text().empty())
        return;
    if (const auto value = serialBoxValue(TxtDataStart.Text(), hexadecimal()))
        Serial_Data = *value;
    Label2.Caption = fixedPointText(Serial_Data);
}

void frmSerialPgmSetting::Option_Hex_Click() {
    showInRadix(hexadecimalForm);
}

void frmSerialPgmSetting::Option_Dec_Click() {
    showInRadix(decimalForm);
}

// Each of the start, quantity and increment boxes is rewritten through form. A box whose text form
// cannot convert keeps its text.
void frmSerialPgmSetting::showInRadix(std::optional<std::string> (*form)(std::string_view)) {
    const std::string start = TxtDataStart.Text();
    for (forms::TextBox* box : {&TxtDataStart, &TxtDataFinsh, &TxtDataIncrement})
        if (const auto text = form(box->Text()))
            box->Text = *text;
    // The serial value goes back to the start value also when its text stays the same.
    if (TxtDataStart.Text() == start)
        TxtDataStart_Change();
}

// Shared by the start and increment boxes. The returned key replaces the typed one, under the
// current radix.
void frmSerialPgmSetting::Key_Check(int& keyAscii) {
    keyAscii = serialDataKey(keyAscii, hexadecimal());
}

void frmSerialPgmSetting::TxtDataStart_KeyPress(int& keyAscii) {
    Key_Check(keyAscii);
}

void frmSerialPgmSetting::TxtDataIncrement_KeyPress(int& keyAscii) {
    Key_Check(keyAscii);
}

void frmSerialPgmSetting::TxtStartAddress_KeyPress(int& keyAscii) {
    keyAscii = serialAddressKey(keyAscii);
}

void frmSerialPgmSetting::TxtWriteByteNumber_KeyPress(int& keyAscii) {
    keyAscii = serialCountKey(keyAscii);
}

// The radix options are not in this list, so they stay usable while serialization is on.
void frmSerialPgmSetting::enableSettings(bool enabled) {
    for (forms::Control* box :
         std::initializer_list<forms::Control*>{&TxtStartAddress, &TxtWriteByteNumber,
                                                &TxtDataStart, &TxtDataIncrement, &TxtDataFinsh})
        box->Enabled = enabled;
}

// The boxes are disabled before the checks. Each failed check clears the checkbox itself.
// Reload_Flag is true only while the main window's open handler runs and is cleared when it
// returns. A successful switch-on resets the done count to 0.
void frmSerialPgmSetting::ChkSettingEnable_Click() {
    host().DoEvents();
    if (ChkSettingEnable.Value() != forms::vbChecked) {
        enableSettings(true);
        Label2.Caption = SwitchedOff;
        return;
    }
    enableSettings(false);
    if (quantity() == 0) {
        ChkSettingEnable.Value = forms::vbUnchecked;
        Label2.Caption = NoQuantity;
        return;
    }
    if (app_.buffers.Hex_File_Path.empty()) {
        ChkSettingEnable.Value = forms::vbUnchecked;
        Label2.Caption = NoHexFile;
        return;
    }
    app_.files.Reload_Flag = true;
    app_.frmMain().mnuFileOpen_Click();
    app_.files.Reload_Flag = false;
    TxtFinshCount.Text = "0";
    Label2.Caption = SwitchedOn;
}

// The checks run in this order: enabled, quantity left, increment readable, sum in range. Any
// failure leaves Serial_Data and the count untouched. For example, quantity 3 with done 3 stops at
// QuantityReached.
void frmSerialPgmSetting::Command1_Click() {
    if (ChkSettingEnable.Value() != forms::vbChecked) {
        Label2.Caption = StepHint;
        return;
    }
    if (!(quantity() > done())) {
        Label2.Caption = QuantityReached;
        return;
    }
    const auto increment = serialBoxValue(TxtDataIncrement.Text(), hexadecimal());
    if (!increment) {
        Label2.Caption = NoIncrement;
        return;
    }
    const auto next = fixedPointSum(Serial_Data, *increment);
    if (!next) {
        Label2.Caption = OutOfRange;
        return;
    }
    // The step shows the value before the increment. The next step therefore writes the start
    // value first and each later value after it.
    const FixedPoint written = Serial_Data;
    Serial_Data = *next;
    TxtWrotDataHex.Caption = serialBytesText(written, byteCount());
    TxtWrotDataDec.Caption = fixedPointText(written);
    // floor drops a fraction before adding one; a count text of 2.7 becomes 3.
    TxtFinshCount.Text = std::to_string(static_cast<long long>(std::floor(done())) + 1);
}

} // namespace corvex::ui
