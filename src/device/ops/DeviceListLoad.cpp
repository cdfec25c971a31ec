#include "device/ops/DeviceListLoad.h"

#include "app/App.h"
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

// The devices left out of the list, each with its fault and line; the first few only.
std::string skippedLines(const std::vector<SkippedDevice>& skipped) {
    constexpr std::size_t Shown = 10;
    std::string text = texts::devicesSkipped();
    for (std::size_t i = 0; i < skipped.size() && i < Shown; ++i) {
        const SkippedDevice& device = skipped[i];
        text += "\r　" + device.name + ": " + device.error.reason;
        if (device.error.line > 0)
            text += " " + texts::lineNote(device.error.line);
    }
    if (skipped.size() > Shown)
        text += "\r　" + texts::moreSkipped(skipped.size() - Shown);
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
    const auto file = device.file.read(inFolder(appFolder, texts::FileName));
    switch (file.status) {
    case DeviceFileBytes::Status::Missing:
    case DeviceFileBytes::Status::Unreadable:
        return fail(std::string(texts::ListLoadMissing) + appFolder);
    case DeviceFileBytes::Status::TooLarge:
        return fail(broken(texts::fileTooLarge(MaxDeviceFileBytes), 0));
    case DeviceFileBytes::Status::Read:
        break;
    }

    auto read = listDevices(*file.index);
    device.Device_List = std::move(read.names);
    if (read.version)
        device.Ini_Version = *read.version;
    if (read.error)
        return fail(broken(read.error->reason, read.error->line));
    if (device.Device_List.empty()) {
        std::string text = broken(texts::noDevices(), 0);
        if (!read.skipped.empty())
            text += "\r" + skippedLines(read.skipped);
        return fail(text);
    }

    const auto listed = listedDevices(device.Device_List);
    std::string list;
    for (const std::string& name : listed)
        list += name + "\n";
    // A list file that already holds these names stays as it is: its replacement would wait
    // for the disk at every start.
    const std::string listPath = inFolder(workFolder, texts::ListFileName);
    if (platform::readFile(listPath).bytes != list && !platform::replaceFile(listPath, list))
        return fail(broken(texts::listNotWritten(listPath), 0));
    auto& combo = app.frmMain().Combo_device;
    combo.Clear();
    for (const std::string& name : listed)
        combo.AddItem(name);

    if (!read.skipped.empty())
        app.host().MsgBox(skippedLines(read.skipped), forms::vbExclamation, "ｲﾝﾌｫﾒｰｼｮﾝ");
}

} // namespace Mod_HFGrid

} // namespace corvex
