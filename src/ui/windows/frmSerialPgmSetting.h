#pragma once
// The serial-number settings: where a per-chip serial value would go (a hexadecimal start
// address and 1 to 4 bytes), the values themselves (start, increment, number of chips) and the
// status of the run (chips done, the value last written in hexadecimal and decimal). A check
// box switches serialization on; "chk" performs one step, which advances the value. Nothing is
// stored but the window's place: every opening starts from the design values.

#include "core/model/SerialValue.h"
#include "forms/CheckBox.h"
#include "forms/ComboBox.h"
#include "forms/CommandButton.h"
#include "forms/Form.h"
#include "forms/Frame.h"
#include "forms/Label.h"
#include "forms/OptionButton.h"
#include "forms/TextBox.h"

namespace corvex {
class App;
}

namespace corvex::ui {

class frmSerialPgmSetting final : public forms::Form {
public:
    explicit frmSerialPgmSetting(App& app);

    forms::Label Label2{*this, "Label2"};
    forms::Frame Frame1{*this, "Frame1"};
    forms::Label Label3{*this, "Label3"};
    forms::Label Label4{*this, "Label4"};
    forms::TextBox TxtStartAddress{*this, "TxtStartAddress"};
    forms::Label Label5{*this, "Label5"};
    forms::Label Label6{*this, "Label6"};
    forms::Label TxtEndAddress{*this, "TxtEndAddress"};
    forms::Label Label7{*this, "Label7"};
    forms::ComboBox TxtWriteByteNumber{*this, "TxtWriteByteNumber"};
    forms::Frame Frame2{*this, "Frame2"};
    forms::OptionButton Option_Dec{*this, "Option_Dec"};
    forms::OptionButton Option_Hex{*this, "Option_Hex"};
    forms::Label Label8{*this, "Label8"};
    forms::TextBox TxtDataStart{*this, "TxtDataStart"};
    forms::Label Label9{*this, "Label9"};
    forms::TextBox TxtDataIncrement{*this, "TxtDataIncrement"};
    forms::Label Label10{*this, "Label10"};
    forms::TextBox TxtDataFinsh{*this, "TxtDataFinsh"};
    forms::CheckBox ChkSettingEnable{*this, "ChkSettingEnable"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::Frame Frame3{*this, "Frame3"};
    forms::Label Label11{*this, "Label11"};
    forms::TextBox TxtFinshCount{*this, "TxtFinshCount"};
    forms::Label Label12{*this, "Label12"};
    forms::Label Label13{*this, "Label13"};
    forms::Label Label14{*this, "Label14"};
    forms::Label TxtWrotDataHex{*this, "TxtWrotDataHex"};
    forms::Label Label15{*this, "Label15"};
    forms::Label TxtWrotDataDec{*this, "TxtWrotDataDec"};
    forms::Label Label16{*this, "Label16"};
    forms::Label LBL_LAOUCFPIC18{*this, "LBL_LAOUCFPIC18"};
    forms::CommandButton OKButton{*this, "OKButton"};

    // The serial value: set from the start value, advanced by each step, 0 at every load.
    FixedPoint Serial_Data = 0;

    // Handlers (ui/ops/frmSerialPgmSetting.cpp).
    void Form_Load();
    void Form_Unload(int& cancel);
    void OKButton_Click();
    void ChkSettingEnable_Click();
    void Command1_Click();
    void Option_Dec_Click();
    void Option_Hex_Click();
    void TxtDataStart_Change();
    void TxtStartAddress_Change();
    void TxtWriteByteNumber_Click();
    void TxtDataStart_KeyPress(int& keyAscii);
    void TxtDataIncrement_KeyPress(int& keyAscii);
    void TxtStartAddress_KeyPress(int& keyAscii);
    void TxtWriteByteNumber_KeyPress(int& keyAscii);

    // The key filter of the start value and the increment: digits of the display radix.
    void Key_Check(int& keyAscii);

protected:
    void design() override;

private:
    void connectEvents();
    bool hexadecimal() const { return Option_Hex.Value(); }
    int byteCount() const;
    // The planned number of chips, read in the display radix, and the number done.
    double quantity() const;
    double done() const;
    void showEndAddress();
    // Rewrites the three value boxes in the form the radix switch gives each text.
    void showInRadix(std::optional<std::string> (*form)(std::string_view));
    void enableSettings(bool enabled);

    App& app_;
};

} // namespace corvex::ui
