#include "support/WorkFolderApp.h"

#include "platform/Clock.h"
#include "platform/FileIo.h"
#include "platform/SettingsStore.h"

namespace corvex::test {

WorkFolderApp::WorkFolderApp() {
    Platform platform;
    platform.clock = std::make_unique<platform::VirtualClock>();
    platform.settings = std::make_unique<platform::MemorySettingsStore>();
    platform.folders.documents = documents.path();
    platform::makeFolders(documents.file("TAVLIN4_TEMP"), 0755);
    app = std::make_unique<App>(std::move(platform));
}

std::string WorkFolderApp::workFile(std::string_view name) const {
    return documents.read("TAVLIN4_TEMP/" + std::string(name));
}

} // namespace corvex::test
