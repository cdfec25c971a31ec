#pragma once
// The user's folders by the XDG rules: settings, documents, runtime files.
// Everything is worked out from a UserEnvironment, so that tests can point every folder into a
// temporary one without touching the real home.

#include <string>

namespace corvex::platform {

struct UserEnvironment {
    std::string home;          // $HOME, else the home of the user's account
    std::string xdgConfigHome; // $XDG_CONFIG_HOME as set, possibly empty
    std::string xdgRuntimeDir; // $XDG_RUNTIME_DIR as set, possibly empty
    unsigned uid = 0;

    // The environment of this process.
    static UserEnvironment current();
};

// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config; empty when there is no home.
std::string configFolder(const UserEnvironment& env);

// <config folder>/corvex-writer/settings.ini; empty when there is no config folder.
std::string settingsFilePath(const UserEnvironment& env);

// The user's documents folder, without a final "/": XDG_DOCUMENTS_DIR of
// <config folder>/user-dirs.dirs (the rules of xdg-user-dir), else ~/Documents; empty when
// there is no home.
std::string documentsFolder(const UserEnvironment& env);

// Where per-session files such as the single-instance lock go: $XDG_RUNTIME_DIR when it is
// an absolute path, else /tmp/corvex-writer-<uid> (made, and checked, by whoever uses it).
std::string runtimeFolder(const UserEnvironment& env);

} // namespace corvex::platform
