#include "core/model/WorkingFiles.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace corvex {

namespace {

namespace fs = std::filesystem;

constexpr int OldLogs = 9;

fs::path inFolder(const std::string& folder, const std::string& name) {
    return fs::path(folder) / name;
}

std::string oldLog(int n) {
    return "LOG_OLD" + std::to_string(n) + ".txt";
}

// Marked read-only (no write permission for its owner, as chmod a-w leaves it), or not
// writable by this user.
bool writable(const fs::path& path) {
    std::error_code error;
    const fs::perms perms = fs::status(path, error).permissions();
    if (error || (perms & fs::perms::owner_write) == fs::perms::none)
        return false;
    return ::access(path.c_str(), W_OK) == 0;
}

} // namespace

std::vector<std::string> logFileNames() {
    std::vector<std::string> names{"LOG_NEW0.txt"};
    for (int n = 1; n <= OldLogs; ++n)
        names.push_back(oldLog(n));
    return names;
}

void createMissingLogFiles(const std::string& folder) {
    for (const std::string& name : logFileNames()) {
        const fs::path path = inFolder(folder, name);
        std::error_code error;
        if (!fs::exists(path, error) && !error)
            std::ofstream(path, std::ios::binary | std::ios::app);
    }
}

// Copies from over to (overwriting it). True when from's content now lives in to as well, or
// when there is no from: from may then be overwritten in its turn without a loss.
bool movedUp(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (!fs::exists(from, error) && !error)
        return true;
    return fs::copy_file(from, to, fs::copy_options::overwrite_existing, error) && !error;
}

bool rotateLogFiles(const std::string& folder) {
    const fs::path current = inFolder(folder, "LOG_NEW0.txt");
    std::error_code error;
    const auto size = fs::file_size(current, error);
    if (error || size == 0)
        return false;
    // A log whose copy one step up failed is the only copy of its content: the rotation stops
    // there, leaving it and every newer log (LOG_NEW0.txt too) where they are.
    for (int n = OldLogs - 1; n >= 1; --n)
        if (!movedUp(inFolder(folder, oldLog(n)), inFolder(folder, oldLog(n + 1))))
            return false;
    if (!movedUp(current, inFolder(folder, oldLog(1))))
        return false;
    fs::remove(current, error);
    return true;
}

std::vector<std::string> unwritableWorkingFiles(const std::string& folder) {
    std::vector<std::string> names{"temp.txt", "pgmmemory_temp.txt", "eepmemory_temp.txt",
                                   "dis_asm.asm"};
    for (std::string& log : logFileNames())
        names.push_back(std::move(log));
    std::vector<std::string> unwritable;
    if (!writable(folder))
        unwritable.push_back(fs::path(folder).parent_path().filename().string());
    for (const std::string& name : names) {
        const fs::path path = inFolder(folder, name);
        std::error_code error;
        if (fs::is_regular_file(path, error) && !writable(path))
            unwritable.push_back(name);
    }
    return unwritable;
}

} // namespace corvex
