// The choice of the update file: the file dialog, the file and its date in Text_File, and the
// folder remembered for the next file dialog of the program.
#include "app/App.h"
#include "core/model/GeneralDate.h"
#include "core/ops/SettingsKeys.h"
#include "fwupdate/ops/UpdateTexts.h"
#include "fwupdate/windows/Dialog_Update.h"
#include "platform/FileTime.h"

namespace corvex::fwupdate {

namespace {

std::string modifiedText(const std::string& path) {
    const auto time = platform::modifiedLocalTime(path);
    return time ? generalDate(*time) : std::string();
}

// The folder of a full path, without the separating "/".
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

} // namespace

void Dialog_Update::CmdOpen_Click() {
    if (Combo_ComPort.Text().empty()) {
        host().MsgBox(std::string(texts::SetPort), forms::vbInformation);
        return;
    }
    settings::read(app_, "OPEN_DIR0");
    CommonDialog100.DialogTitle = std::string(texts::OpenTitle);
    CommonDialog100.Filter = std::string(texts::OpenFilter);
    CommonDialog100.DefaultExt = "HEX";
    CommonDialog100.FileName = "*.HEX";
    CommonDialog100.InitDir = app_.settings6.OPEN_DIR0;
    CommonDialog100.Flags = forms::cdlOFNHideReadOnly;
    if (!CommonDialog100.ShowOpen())
        return;
    UpdateFilePath = CommonDialog100.FileName();
    const std::string date = "(更新日時:" + modifiedText(UpdateFilePath) + ")";
    Text_File.Text = UpdateFilePath + "   " + date;
    settings::save(app_, &Settings6::OPEN_DIR0, folderOf(UpdateFilePath));
    msgCmt("ファイル名：" + CommonDialog100.FileTitle() + date + "を指定しました。");
    CmdUpdate.Enabled = true;
}

} // namespace corvex::fwupdate
