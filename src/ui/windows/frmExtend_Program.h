#pragma once
// The extended-programming window: one memory area of the chip at a time. A chip erase with
// code-protect release, and for program memory (with configuration and ID words) and for the
// data EEPROM each a read, a program and an erase button, with buttons that clear an area's PC
// buffer. A small modeless tool window owned by the main window.

#include "forms/CommandButton.h"
#include "forms/ControlArray.h"
#include "forms/Form.h"
#include "forms/Frame.h"
#include "forms/Label.h"

#include <array>

namespace corvex {
class App;
}

namespace corvex::ui {

class frmExtend_Program final : public forms::Form {
public:
    explicit frmExtend_Program(App& app);

    // Heights with and without the data-EEPROM frame.
    static constexpr int heightWithEeprom = 4455;
    static constexpr int heightWithoutEeprom = 2300;

    forms::CommandButton Cmd_Chip_Erace{*this, "Cmd_Chip_Erace"};
    // 0: program memory, configuration and ID words; 1: data EEPROM.
    forms::ControlArray<forms::Frame> Frame1{*this, "Frame1"};
    forms::CommandButton Cmd_PGM_Read{*this, "Cmd_PGM_Read"};
    forms::CommandButton Cmd_PGM_Program{*this, "Cmd_PGM_Program"};
    forms::CommandButton Cmd_PGM_Erase{*this, "Cmd_PGM_Erase"};
    forms::CommandButton Cmd_PGM_PcbufferClear{*this, "Cmd_PGM_PcbufferClear"};
    forms::CommandButton Cmd_DATA_Read{*this, "Cmd_DATA_Read"};
    forms::CommandButton Cmd_DATA_Program{*this, "Cmd_DATA_Program"};
    forms::CommandButton Cmd_DATA_Erase{*this, "Cmd_DATA_Erase"};
    forms::CommandButton Cmd_DATA_PcbufferClear{*this, "Cmd_DATA_PcbufferClear"};
    forms::CommandButton Cmd_EEDATA_modify{*this, "Cmd_EEDATA_modify"};
    forms::Label Label1{*this, "Label1"};
    // Never shown: the button Escape presses, which closes the window.
    forms::CommandButton CancelButton{*this, "CancelButton"};

    // The area and buffer buttons: every button but the chip erase.
    std::array<forms::CommandButton*, 9> areaButtons();

    // Events (ui/ops/frmExtend_Program.cpp and frmExtend_Program_Areas.cpp).
    void Form_Load();
    void Form_Unload(int& cancel);
    void CancelButton_Click();
    void Cmd_PGM_PcbufferClear_Click();
    void Cmd_DATA_PcbufferClear_Click();
    void Cmd_EEDATA_modify_Click();
    void Cmd_Chip_Erace_Click();
    void Cmd_PGM_Erase_Click();
    void Cmd_PGM_Program_Click();
    void Cmd_PGM_Read_Click();
    void Cmd_DATA_Erase_Click();
    void Cmd_DATA_Program_Click();
    void Cmd_DATA_Read_Click();

protected:
    void design() override;

private:
    void connectEvents();

    App& app_;
};

} // namespace corvex::ui
