#pragma once
// The program-memory usage window: a map of the 14-bit program memory in the PC buffer, four
// strips of one 2048-word page each. The part of a page the selected device has is coloured
// as used area, and every blank word (0x3FFF) is a thin black line. It opens modeless from the
// main window's option menu and draws only when one of its buttons is pressed; two of them
// first reload the HEX file (or build it again with the assembler) and then draw.

#include "forms/CommandButton.h"
#include "forms/ControlArray.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"

#include <array>

namespace corvex {
class App;
}

namespace corvex::core {

class frmMemStatus final : public forms::Form {
public:
    explicit frmMemStatus(App& app);

    // The colour of the part of program memory the device has (the legend of Label3).
    static constexpr forms::Color UsedColor = forms::RGB(255, 128, 128);

    forms::ControlArray<forms::Label> Label1{*this, "Label1"};
    forms::PictureBox Picture0{*this, "Picture0"};
    forms::PictureBox Picture1{*this, "Picture1"};
    forms::PictureBox Picture2{*this, "Picture2"};
    forms::PictureBox Picture3{*this, "Picture3"};
    forms::Label Label3{*this, "Label3"};
    forms::Label Label4{*this, "Label4"};
    forms::Label Label2{*this, "Label2"};
    forms::CommandButton CmdDisplay{*this, "CmdDisplay"};
    forms::CommandButton CMD_RELOAD{*this, "CMD_RELOAD"};
    forms::CommandButton CMD_GEN_RELOAD{*this, "CMD_GEN_RELOAD"};
    forms::CommandButton Cmd_close{*this, "Cmd_close"};

    // Events.
    void CmdDisplay_Click();
    void CMD_RELOAD_Click();
    void CMD_GEN_RELOAD_Click();
    void Cmd_close_Click();

    // The four strips, page 0 first.
    std::array<forms::PictureBox*, 4> pages() {
        return {&Picture0, &Picture1, &Picture2, &Picture3};
    }

protected:
    void design() override;

private:
    void connectEvents();

    App& app_;
};

} // namespace corvex::core
