#include "platform/UserFolders.h"

#include "platform/FileIo.h"

#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace corvex::platform {
namespace {

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string accountHome(uid_t uid) {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return {};
    return found->pw_dir;
}

std::string withoutFinalSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// path/name, without doubling the slash when path is the root.
std::string below(const std::string& path, std::string_view name) {
    return (path == "/" ? std::string() : path) + "/" + std::string(name);
}

// The folder named by one line of user-dirs.dirs, when the line sets XDG_DOCUMENTS_DIR in a
// form that xdg-user-dirs writes: a double-quoted absolute path or "$HOME/...", with
// backslash escapes.
std::optional<std::string> documentsLine(std::string_view line, const std::string& home) {
    const auto skipBlanks = [&] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
    };
    const auto take = [&](std::string_view word) {
        if (!line.starts_with(word))
            return false;
        line.remove_prefix(word.size());
        return true;
    };
    skipBlanks();
    if (!take("XDG_DOCUMENTS_DIR"))
        return std::nullopt;
    skipBlanks();
    if (!take("="))
        return std::nullopt;
    skipBlanks();
    if (!take("\""))
        return std::nullopt;
    bool underHome = false;
    if (take("$HOME")) {
        if (!take("/") && !line.starts_with('"'))
            return std::nullopt; // "$HOMEWORK" is no folder under the home
        underHome = true;
    } else if (!line.starts_with('/')) {
        return std::nullopt;
    }
    std::string path;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            if (!underHome)
                return withoutFinalSlash(path);
            if (home.empty())
                return std::nullopt;
            return withoutFinalSlash(path.empty() ? home : below(home, path));
        }
        if (line[i] == '\\' && i + 1 < line.size())
            ++i;
        path += line[i];
    }
    return std::nullopt; // no closing quote
}

} // namespace

UserEnvironment UserEnvironment::current() {
    UserEnvironment env;
    env.uid = ::getuid();
    env.home = environmentValue("HOME");
    if (env.home.empty())
        env.home = accountHome(env.uid);
    env.xdgConfigHome = environmentValue("XDG_CONFIG_HOME");
    env.xdgRuntimeDir = environmentValue("XDG_RUNTIME_DIR");
    return env;
}

std::string configFolder(const UserEnvironment& env) {
    if (env.xdgConfigHome.starts_with('/'))
        return withoutFinalSlash(env.xdgConfigHome);
    if (env.home.empty())
        return {};
    return below(withoutFinalSlash(env.home), ".config");
}

std::string settingsFilePath(const UserEnvironment& env) {
    const std::string folder = configFolder(env);
    return folder.empty() ? std::string() : folder + "/corvex-writer/settings.ini";
}

std::string documentsFolder(const UserEnvironment& env) {
    const std::string home = env.home.empty() ? std::string() : withoutFinalSlash(env.home);
    std::optional<std::string> found;
    const std::string config = configFolder(env);
    if (!config.empty()) {
        const FileContents file = readFile(config + "/user-dirs.dirs");
        std::string_view text = file.bytes;
        while (!text.empty()) {
            const auto end = text.find('\n');
            // A later line wins, as when the file is read by a shell.
            if (auto folder = documentsLine(text.substr(0, end), home))
                found = std::move(folder);
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        }
    }
    if (found)
        return *found;
    return home.empty() ? std::string() : below(home, "Documents");
}

std::string runtimeFolder(const UserEnvironment& env) {
    if (env.xdgRuntimeDir.starts_with('/'))
        return withoutFinalSlash(env.xdgRuntimeDir);
    return "/tmp/corvex-writer-" + std::to_string(env.uid);
}

} // namespace corvex::platform
