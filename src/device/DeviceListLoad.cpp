#include "device/DeviceListLoad.h"

#include "core/App.h"
#include "device/DeviceFile.h"
#include "device/DeviceFileTexts.h"
#include "device/IniItems.h"
#include "platform/FileIo.h"

#include <filesystem>

namespace corvex {

namespace texts = devicefile;

DeviceListRead readDeviceList(std::string_view text) {
    DeviceListRead read;
    IniItemReader reader(text);
    auto fail = [&](std::string reason, int line) {
        read.error = DeviceFileError{std::move(reason), line};
        return std::move(read);
    };
    while (!reader.atEnd()) {
        const int line = reader.line();
        auto row = readRow(reader);
        if (!row)
            return fail(texts::tooManyWords(), line);
        const std::string& key = row->word(0);
        if (key == "VERSION") {
            read.version = row->word(1) + row->word(2) + row->word(3) + row->word(4);
        } else if (key == "#BEGIN") {
            if (reader.atEnd())
                return fail(texts::nameMissing(), row->line);
            const int nameLine = reader.line();
            auto name = readRow(reader);
            if (!name)
                return fail(texts::tooManyWords(), nameLine);
            const std::string& device = name->word(0);
            if (device.starts_with("PIC") || device.starts_with("QX-")) {
                if (read.names.size() == MaxDevices)
                    return fail(texts::tooManyDevices(MaxDevices), nameLine);
                read.names.push_back(device);
            }
        }
    }
    return read;
}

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
