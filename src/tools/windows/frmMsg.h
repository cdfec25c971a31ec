#pragma once
// The information window of a build: what was started, in which folder, and which file opens
// after a failure. Shown without blocking over the main window; "閉じる" unloads it.

#include "forms/CommandButton.h"
#include "forms/Form.h"
#include "forms/Label.h"

namespace corvex {
class App;
}

namespace corvex::tools {

class frmMsg final : public forms::Form {
public:
    explicit frmMsg(App& app);

    forms::Label Label1{*this, "Label1"};
    forms::CommandButton CancelButton{*this, "CancelButton"};

    void CancelButton_Click();

protected:
    void design() override;

private:
    void connectEvents();
};

} // namespace corvex::tools
