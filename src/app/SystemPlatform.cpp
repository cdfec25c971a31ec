#include "app/SystemPlatform.h"

#include "platform/IniSettingsStore.h"
#include "platform/ProgramFolder.h"
#include "platform/UserFolders.h"

namespace corvex {

Platform makeSystemPlatform() {
    const platform::UserEnvironment env = platform::UserEnvironment::current();
    Platform result;
    result.clock = std::make_unique<platform::SystemClock>();
    // Without a home there is no settings file: the run keeps its settings in memory.
    if (const std::string path = platform::settingsFilePath(env); path.empty())
        result.settings = std::make_unique<platform::MemorySettingsStore>();
    else
        result.settings = std::make_unique<platform::IniSettingsStore>(path);
    // The store lives as long as the App that receives this Platform.
    const platform::ComPortMap map(platform::ComPortMap::processEnvironment(),
                                   platform::ComPortMap::settingsKeys(*result.settings));
    result.ports = platform::ttyPortFactory(map);
    result.portPath = [map](int comNo) { return map.resolve(comNo).path; };
    result.stablePortPath = [map](int comNo) { return map.stablePath(comNo); };
    result.processes = std::make_unique<platform::SystemProcessRunner>();
    result.shell = std::make_unique<platform::ShellOpen>(*result.processes);
    result.folders = {platform::documentsFolder(env),
                      platform::programFolder(platform::executablePath()),
                      platform::runtimeFolder(env)};
    return result;
}

} // namespace corvex
