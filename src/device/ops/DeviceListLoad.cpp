#include "device/ops/DeviceListLoad.h"

#include "app/App.h"
#include "device/model/DeviceFile.h"
#include "device/model/DeviceFileTexts.h"
#include "platform/FileIo.h"

#include <filesystem>

namespace corvex {

namespace texts = devicefile;

namespace Mod_HFGrid {

namespace {

std::string inFolder(const std::string& folder, std::string_view file) {
    return (std::filesystem::path(folder) / file).string();
}

std::string broken(const std::string& reason, int line) {
    std::string text = std::string(texts::ListLoadBroken) + "\r　" + reason;
    if (line > 0)
        text += "\r　" + texts::lineNote(line);
    return text;
}

} // namespace

void Device_List_Load(App& app, const std::string& workFolder) {
    auto& device = app.device;
    device.Device_List.clear();
    auto fail = [&](const std::string& text) {
        app.host().MsgBox(text, forms::vbCritical, std::string(texts::ListLoadTitle));
        device.Ini_Error = 1;
    };

    const std::string& appFolder = app.folders().program;
    const auto file = readDeviceFile(inFolder(appFolder, texts::FileName));
    switch (file.status) {
    case DeviceFileText::Status::Missing:
    case DeviceFileText::Status::Unreadable:
        return fail(std::string(texts::ListLoadMissing) + appFolder);
    case DeviceFileText::Status::TooLarge:
        return fail(broken(texts::fileTooLarge(MaxDeviceFileBytes), 0));
    case DeviceFileText::Status::Read:
        break;
    }

    auto read = readDeviceList(file.text);
    device.Device_List = std::move(read.names);
    if (read.version)
        device.Ini_Version = *read.version;
    if (read.error)
        return fail(broken(read.error->reason, read.error->line));

    std::string list;
    for (const std::string& name : device.Device_List)
        list += name + "\n";
    const std::string listPath = inFolder(workFolder, texts::ListFileName);
    if (!platform::replaceFile(listPath, list))
        return fail(broken(texts::listNotWritten(listPath), 0));
    auto& combo = app.frmMain().Combo_device;
    combo.Clear();
    for (const std::string& name : device.Device_List)
        combo.AddItem(name);

    if (!read.version)
        app.host().MsgBox(texts::noVersion(), forms::vbExclamation, "ｲﾝﾌｫﾒｰｼｮﾝ");
}

} // namespace Mod_HFGrid

} // namespace corvex
