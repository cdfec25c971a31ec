#pragma once
// The version window: the program's title and version, two texts about it and a button to
// the support page. Start-up loads it without showing it to write its labels; its
// Label_ID_Word keeps a trace of the ID words the HEX reader last loaded. A click on the icon
// reveals the serial-number settings in the option menu.

#include "forms/CommandButton.h"
#include "forms/ControlArray.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/Line.h"
#include "forms/PictureBox.h"

namespace corvex {
class App;
}

namespace corvex::ui {

class frmAbout final : public forms::Form {
public:
    explicit frmAbout(App& app);

    forms::PictureBox picIcon{*this, "picIcon"};
    forms::Label lblTitle{*this, "lblTitle"};
    forms::Label lblVersion{*this, "lblVersion"};
    forms::Label lblDescription{*this, "lblDescription"};
    forms::ControlArray<forms::Line> Line1{*this, "Line1"};
    forms::Label lblDisclaimer{*this, "lblDisclaimer"};
    forms::Label Label_ID_Word{*this, "Label_ID_Word"};
    forms::CommandButton Command1{*this, "Command1"};
    forms::CommandButton cmdOK{*this, "cmdOK"};

    // Events.
    void Form_Load();
    void cmdOK_Click();
    void Command1_Click();
    // The way to the serial-number settings: shows their menu item for the rest of the run.
    void picIcon_Click();

protected:
    void design() override;

private:
    void connectEvents();
    void drawIcon();

    App& app_;
};

} // namespace corvex::ui
