#pragma once
// The settings store of the program: one section of an INI file (text form in IniDocument.h),
// normally $XDG_CONFIG_HOME/corvex-writer/settings.ini, section [Settings6]. The folder name
// stands for the application name of the original store.
//
// Every read looks at the file as it is now and every write rewrites it at once, so that
// copies of the program and hand edits never see stale values. A missing, empty, unreadable
// or corrupt file reads as the defaults. A write keeps everything else in the file, is atomic
// (see replaceFile), and fails (returning false, leaving the file as it was) when the folder
// or file cannot be written, when an existing file cannot be read (rewriting it would lose
// its other values) and for the empty key.

#include "platform/SettingsStore.h"

#include <string>

namespace corvex::platform {

class IniSettingsStore final : public SettingsStore {
public:
    explicit IniSettingsStore(std::string filePath, std::string section = "Settings6");

    std::string read(const std::string& key, const std::string& fallback) override;
    bool write(const std::string& key, const std::string& text) override;

    const std::string& filePath() const { return path_; }

private:
    std::string path_;
    std::string section_;
};

} // namespace corvex::platform
