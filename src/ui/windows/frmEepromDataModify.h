#pragma once
// The EEPROM editor: the data EEPROM of the PC buffers as a dump of 16 bytes a row with a
// character column, and the selected byte in four linked editors (hexadecimal, decimal, the
// eight bits, its character). It works on a copy; OK puts the copy back into EE_Buffer and
// redraws the main window's EEPROM view, Cancel and the close box drop it. It never talks to
// the board.

#include "forms/CheckBox.h"
#include "forms/CommandButton.h"
#include "forms/ControlArray.h"
#include "forms/FlexGrid.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/StatusBar.h"
#include "forms/TextBox.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace corvex {
class App;
}

namespace corvex::ui {

class frmEepromDataModify final : public forms::Form {
public:
    explicit frmEepromDataModify(App& app);

    forms::Label Label1{*this, "Label1"};
    forms::Label Label2{*this, "Label2"};
    forms::Label Label3{*this, "Label3"};
    forms::Label Label4{*this, "Label4"};
    forms::Label Label5{*this, "Label5"};
    forms::TextBox Text_modify_hex{*this, "Text_modify_hex"};
    forms::TextBox Text_modify_dec{*this, "Text_modify_dec"};
    forms::TextBox Text_modify_asc{*this, "Text_modify_asc"};
    forms::ControlArray<forms::CheckBox> ChkBin{*this, "ChkBin"}; // element k: bit k
    forms::FlexGrid MSFGrid1{*this, "MSFGrid1"};
    forms::CommandButton OKButton{*this, "OKButton"};
    forms::CommandButton CancelButton{*this, "CancelButton"};
    forms::StatusBar sbStatusBar{*this, "sbStatusBar"};

    // The working copy, one byte per EEPROM location; made anew at every load.
    std::vector<std::uint8_t> EE_Edit_Buffer;

    // Handlers (ui/ops/frmEepromDataModify.cpp).
    void Form_Load();
    void Form_Unload(int& cancel);
    void OKButton_Click();
    void CancelButton_Click();
    void ChkBin_Click(int index);
    void Text_modify_dec_Change();
    void Text_modify_hex_Change();
    // Takes the byte of the grid's current cell into the editors and gives the focus to the
    // hexadecimal box, its digits selected.
    void MSFGrid1_Click();
    // A move of the current cell by the keys: the editors follow it, the focus stays.
    void MSFGrid1_RowColChange();

    void HFlexGrid_setting();
    void EE_Display();

protected:
    void design() override;

private:
    void connectEvents();
    // The EEPROM location of the current cell; nothing outside the byte cells.
    std::optional<std::size_t> currentAddress() const;
    // The selection's updates of the editors: the character column selects the row's last
    // byte.
    void showCurrentByte();
    // A key move past the shown rows scrolls the grid so that the current row shows.
    void keepRowInView();
    // The frame of an edit: the new value of the current byte from its source, then every
    // other editor and the row's character column brought up to date.
    enum class Source { Bits, Decimal, Hexadecimal };
    void edit(Source source);
    void showEdited(std::uint8_t b, Source source);
    void showBits(std::uint8_t b);

    App& app_;
    // Set while a handler updates the editors: the change and click events of its own
    // updates do nothing then.
    bool Edit_Busy = false;
};

} // namespace corvex::ui
