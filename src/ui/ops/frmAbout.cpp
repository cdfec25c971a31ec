// The version window's handlers, and Vb_common.Version_Display, which start-up uses to write
// the window's labels without showing it.

#include "ui/windows/frmAbout.h"

#include "app/App.h"
#include "core/model/ProgramVersion.h"
#include "core/ops/OperationRun.h"
#include "core/ops/VersionDisplay.h"
#include "link/ops/MainPort.h"
#include "link/ops/SupportPage.h"

namespace corvex {

namespace {

std::string versionNumber() {
    return std::to_string(ProgramVersion::Major) + "." + std::to_string(ProgramVersion::Minor) +
           "." + std::to_string(ProgramVersion::Revision);
}

void writeTexts(ui::frmAbout& about) {
    about.lblTitle.Caption = std::string(ProgramVersion::Title);
    about.lblDescription.Caption = std::string(ProgramVersion::Description);
    about.lblDisclaimer.Caption = std::string(ProgramVersion::Comments);
}

} // namespace

namespace ui {

frmAbout::frmAbout(App& app) : Form(app.host(), "frmAbout"), app_(app) {
    design();
    connectEvents();
}

void frmAbout::Form_Load() {
    Caption = std::string(ProgramVersion::Title) + "のﾊﾞｰｼﾞｮﾝ情報";
    lblVersion.Caption = "ﾊﾞｰｼﾞｮﾝ " + versionNumber();
    writeTexts(*this);
    Command1.Caption = "サポートホームページへ(" + std::string(link::kSupportPage) + ")";
}

void frmAbout::cmdOK_Click() {
    Unload();
}

void frmAbout::Command1_Click() {
    app_.link.Support_URL = std::string(link::kSupportPage);
    app_.link.Shell_Result = link::openPage(app_, app_.link.Support_URL);
}

// Not while an operation holds the board: the window it opens has a switch that reloads the
// HEX file.
void frmAbout::picIcon_Click() {
    if (!OperationRun::isFree(app_))
        return;
    auto& main = app_.frmMain();
    main.mnuSerialPgmSetting.Visible = true;
    main.nmuI.Visible = true;
    Unload();
    app_.frmSerialPgmSetting().Show();
}

} // namespace ui

namespace Vb_common {

void Version_Display(App& app) {
    ui::frmAbout& about = app.frmAbout();
    about.Load();
    about.lblVersion.Caption = "V" + versionNumber();
    writeTexts(about);
}

} // namespace Vb_common

} // namespace corvex
