#include "app/SystemPlatform.h"

#include "platform/IniSettingsStore.h"
#include "platform/ProgramFolder.h"
#include "platform/UserFolders.h"

namespace corvex {

namespace {

std::string settingsNotSavedText(const std::string& path) {
    return "設定を保存できませんでした。　　　　\r\n"
           "設定ファイル : " +
           path +
           "\r\n"
           "このファイルとフォルダーに書き込めるか確かめてください。\r\n"
           "書き込めるようになるまで、変更した設定は次回の起動時には元に戻ります。";
}

} // namespace

Platform makeSystemPlatform() {
    const platform::UserEnvironment env = platform::UserEnvironment::current();
    Platform result;
    result.clock = std::make_unique<platform::SystemClock>();
    // Without a home there is no settings file: the run keeps its settings in memory.
    if (const std::string path = platform::settingsFilePath(env); path.empty())
        result.settings = std::make_unique<platform::MemorySettingsStore>();
    else
        result.settings = std::make_unique<SettingsFile>(
            std::make_unique<platform::IniSettingsStore>(path), path);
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

SettingsFile::SettingsFile(std::unique_ptr<platform::SettingsStore> store, std::string path)
    : store_(std::move(store)), path_(std::move(path)) {}

std::string SettingsFile::read(const std::string& key, const std::string& fallback) {
    return store_->read(key, fallback);
}

bool SettingsFile::write(const std::string& key, const std::string& text) {
    if (store_->write(key, text))
        return true;
    if (host_ != nullptr && !told_) {
        told_ = true;
        host_->MsgBox(settingsNotSavedText(path_), forms::vbExclamation | forms::vbOKOnly,
                      "ｲﾝﾌｫﾒｰｼｮﾝ");
    }
    return false;
}

} // namespace corvex
