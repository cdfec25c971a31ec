// The version query of the firmware update window: "?" to the board on the window's port, the
// first 16 characters of its answer into Text_FirmwareVersion. The port stays open.
#include "app/App.h"
#include "fwupdate/ops/UpdateExchanges.h"
#include "fwupdate/ops/UpdateTexts.h"
#include "fwupdate/windows/Dialog_Update.h"
#include "link/ops/BoardIdentity.h"
#include "link/ops/MainPort.h"

namespace corvex::fwupdate {

void Dialog_Update::CmdVersion_Click() {
    versionQuery(false);
}

void Dialog_Update::versionQuery(bool atLoad) {
    const bool emptyBox = Combo_ComPort.Text().empty();
    if (atLoad && emptyBox)
        return;
    if (!Com_Initialize()) {
        if (!atLoad && !emptyBox)
            reportPortNotOpened();
        return;
    }
    app_.link.MSCom.setInputMode(platform::ComInputMode::Binary);
    if (link::openPort(app_) != platform::PortError::None) {
        reportPortNotOpened();
        return;
    }
    const link::Outcome answer = askVersion(app_.wire());
    switch (answer.why) {
    case link::Why::Done:
        Text_FirmwareVersion.Text = link::identityText(answer.bytes);
        msgCmt(std::string(texts::VersionRead));
        break;
    case link::Why::TimedOut:
        host().MsgBox(std::string(texts::VersionSilent), forms::vbInformation);
        break;
    default:
        reportPortNotOpened();
        break;
    }
}

} // namespace corvex::fwupdate
