#include "support/WorkFolderApp.h"

#include "core/ops/BufferClear.h"
#include "forms/TestHost.h"
#include "platform/Clock.h"
#include "platform/FileIo.h"
#include "platform/SettingsStore.h"
#include "support/FakeProcessRunner.h"

namespace corvex::test {

WorkFolderApp::WorkFolderApp() {
    Platform platform;
    platform.clock = std::make_unique<platform::VirtualClock>();
    platform.settings = std::make_unique<platform::MemorySettingsStore>();
    platform.processes = std::make_unique<FakeProcessRunner>();
    platform.host = std::make_unique<forms::TestHost>();
    platform.folders.documents = documents.path();
    platform::makeFolders(documents.file("TAVLIN4_TEMP"), 0755);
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
    auto& combo = app->frmMain().Combo_device;
    combo.AddItem(name);
    combo.ListIndex = combo.ListCount() - 1;
    Module1::PGM_BufferClear(*app);
    Module1::EE_BufferClear(*app);
    Module1::CFG_BufferClear(*app);
}

std::string WorkFolderApp::workFile(std::string_view name) const {
    return documents.read("TAVLIN4_TEMP/" + std::string(name));
}

} // namespace corvex::test
