#pragma once
// The real stand-ins of the platform, for main(): the system clock, the settings file, serial
// ports by COM number, real programs and the user's folders.

#include "app/App.h"
#include "forms/Host.h"
#include "platform/SettingsStore.h"

#include <memory>
#include <string>

namespace corvex {

Platform makeSystemPlatform();

// The settings file as the program uses it: a store that says, once a run, that it could not
// save a setting. A settings file that cannot be written (a folder in its place, a read-only
// or full disk, a file that cannot be read back) would otherwise lose every change silently
// and bring the next start back to the port dialog.
class SettingsFile final : public platform::SettingsStore {
public:
    // path: the file the store keeps, named in the message.
    SettingsFile(std::unique_ptr<platform::SettingsStore> store, std::string path);

    std::string read(const std::string& key, const std::string& fallback) override;
    bool write(const std::string& key, const std::string& text) override;

    // Where the first refused write is said: the window system's host, once there is one.
    // Until then a refusal is only returned to the writer.
    void tellRefusalsThrough(forms::Host& host) { host_ = &host; }

private:
    std::unique_ptr<platform::SettingsStore> store_;
    std::string path_;
    forms::Host* host_ = nullptr;
    bool told_ = false;
};

} // namespace corvex
