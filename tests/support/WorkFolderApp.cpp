#include "support/WorkFolderApp.h"

#include "core/ops/BufferClear.h"
#include "device/ops/DeviceListLoad.h"
#include "forms/TestHost.h"
#include "platform/Clock.h"
#include "platform/ComPortMap.h"
#include "platform/FileIo.h"
#include "platform/PortFactory.h"
#include "platform/SettingsStore.h"
#include "support/FakeProcessRunner.h"
#include "support/ListedDevice.h"

#include <algorithm>

namespace corvex::test {

namespace {

Platform workFolderPlatform(const TempDir& documents, std::string programFolder,
                            std::unique_ptr<platform::ProcessRunner> runner) {
    Platform platform;
    platform.settings = std::make_unique<platform::MemorySettingsStore>();
    platform.processes = runner ? std::move(runner) : std::make_unique<FakeProcessRunner>();
    platform.host = std::make_unique<forms::TestHost>();
    platform.folders.documents = documents.path();
    platform.folders.program = std::move(programFolder);
    platform::makeFolders(documents.file("TAVLIN4_TEMP"), 0755);
    return platform;
}

} // namespace

WorkFolderApp::WorkFolderApp(std::string programFolder,
                             std::unique_ptr<platform::ProcessRunner> runner) {
    Platform platform = workFolderPlatform(documents, std::move(programFolder), std::move(runner));
    platform.clock = std::make_unique<platform::VirtualClock>();
    take(std::move(platform));
}

WorkFolderApp::WorkFolderApp(std::string programFolder, OnPty board) {
    Platform platform = workFolderPlatform(documents, std::move(programFolder), nullptr);
    platform.clock = std::make_unique<platform::SystemClock>();
    platform.ports = platform::ttyPortFactory(platform::ComPortMap(
        [path = board.path](const std::string& name) -> std::optional<std::string> {
            return name == "CORVEX_COM1" ? std::optional(path) : std::nullopt;
        },
        [](const std::string&) -> std::optional<std::string> { return std::nullopt; }));
    take(std::move(platform));
    app->settings6.ComNo = 1;
    app->link.MSCom.setCommPort(1);
}

void WorkFolderApp::take(Platform platform) {
    settings = static_cast<platform::MemorySettingsStore*>(platform.settings.get());
    host = static_cast<forms::TestHost*>(platform.host.get());
    app = std::make_unique<App>(std::move(platform));
}

void WorkFolderApp::selectDevice(std::string pgmType, std::string name, int words, int eeprom) {
    app->device.Device_Name = name;
    auto& v = app->device.values;
    v.PGM_TYPE = std::move(pgmType);
    v.PGM_SIZE_WORD = words;
    v.EEPROM_BYTE = eeprom;
    v.WRITE_BUFFER_SIZE_BYTE = 32;
    v.config.CFG_Mask.fill(0xFFFF);
    showListedDevice(app->frmMain().Combo_device, name);
    Module1::PGM_BufferClear(*app);
    Module1::EE_BufferClear(*app);
    Module1::CFG_BufferClear(*app);
}

void WorkFolderApp::loadDeviceList() {
    Mod_HFGrid::Device_List_Load(*app, app->frmMain().workFolder());
}

bool WorkFolderApp::chooseDevice(std::string_view name) {
    const auto& list = app->device.Device_List;
    const auto found = std::find(list.begin(), list.end(), name);
    if (found == list.end())
        return false;
    app->frmMain().Combo_device.ListIndex = static_cast<int>(found - list.begin());
    return app->device.Device_Name == name;
}

std::string WorkFolderApp::workFile(std::string_view name) const {
    return documents.read("TAVLIN4_TEMP/" + std::string(name));
}

} // namespace corvex::test
