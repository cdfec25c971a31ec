// The UPDATE button: the retry note, the checks, the whole update file read and checked before
// the board hears of it, the port, and the transfer with the window's buttons locked.
#include "app/App.h"
#include "core/model/HexLoad.h"
#include "fwupdate/model/FirmwareFile.h"
#include "fwupdate/ops/UpdateTexts.h"
#include "fwupdate/windows/Dialog_Update.h"
#include "link/ops/MainPort.h"
#include "platform/FileIo.h"

namespace corvex::fwupdate {

namespace {

// The update file read and checked whole. A file too large to be a HEX file is refused by its
// size, unread.
FirmwareFile readUpdateFile(const std::string& path) {
    if (auto tooLarge = hexFileSizeRefusal(path))
        return {{}, std::move(*tooLarge)};
    const platform::FileContents contents = platform::readFile(path);
    if (contents.status != platform::FileContents::Status::Read)
        return {{}, std::string(texts::FileUnreadable)};
    return readFirmwareFile(contents.bytes);
}

} // namespace

std::optional<std::vector<Step>> Dialog_Update::checkedPlan() {
    const FirmwareFile file = readUpdateFile(UpdateFilePath);
    if (file.ok())
        return transferPlan(file.words);
    msgCmt(std::string(texts::FileRefused) + file.error);
    host().MsgBox(std::string(texts::FileRefusedBox) + file.error, forms::vbExclamation,
                  std::string(texts::BoxTitle));
    return std::nullopt;
}

void Dialog_Update::CmdUpdate_Click() {
    Label3.BackColor = forms::vbButtonFace;
    if (Update_OK_Flag) {
        Label3.Caption = std::string(texts::Help);
    } else {
        Label3.Caption = std::string(texts::RetryHelp);
        msgCmt(std::string(texts::Retry));
    }
    if (Combo_ComPort.Text().empty()) {
        host().MsgBox(std::string(texts::SetPort), forms::vbInformation);
        return;
    }
    if (UpdateFilePath.empty()) {
        msgCmt(std::string(texts::NoFile));
        return;
    }
    const auto plan = checkedPlan();
    if (!plan)
        return;

    msgCmt("");
    auto lockButtons = [this](bool locked) {
        CmdUpdate.Enabled = !locked;
        CmdOpen.Enabled = !locked;
        CmdVersion.Enabled = !locked;
    };
    lockButtons(true);
    app_.link.MSCom.setInputMode(platform::ComInputMode::Binary);
    if (!Com_Initialize() || link::openPort(app_) != platform::PortError::None) {
        lockButtons(false);
        reportPortNotOpened();
        return;
    }
    msgCmt(std::string(texts::Updating));
    File_Load(*plan);
    lockButtons(false);
    if (closeAfterTransfer_) {
        closeAfterTransfer_ = false;
        Unload();
    }
}

} // namespace corvex::fwupdate
