#include "support/TempDir.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <linux/fs.h>
#include <optional>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace corvex::test {
namespace {

bool setImmutable(const std::string& folder, bool on) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

bool canCreateIn(const std::string& folder) {
    const std::string probe = folder + "/.write-probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// Gives back every right a test took away, so that the folder can be removed.
void makeRemovable(const fs::path& path) {
    std::error_code ignored;
    if (!fs::is_directory(fs::symlink_status(path, ignored)))
        return;
    setImmutable(path.string(), false);
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (const auto& entry : fs::directory_iterator(path, ignored))
        makeRemovable(entry.path());
}

void removeTree(const fs::path& path) {
    makeRemovable(path);
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

// The process that made a folder named by folderName, or nothing for another name.
std::optional<pid_t> makerOf(std::string_view name) {
    if (!name.starts_with(TempDirPrefix))
        return std::nullopt;
    name.remove_prefix(TempDirPrefix.size());
    const auto dash = name.find('-');
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (error != std::errc() || dash == std::string_view::npos || end != name.data() + dash ||
        pid <= 0)
        return std::nullopt;
    return pid;
}

// The mkdtemp pattern of a folder made by process maker.
std::string folderName(pid_t maker) {
    return std::string(TempDirPrefix) + std::to_string(maker) + "-XXXXXX";
}

} // namespace

void removeAbandonedTempDirs(const std::string& parent) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(parent, ec)) {
        const auto maker = makerOf(entry.path().filename().string());
        // Alive, or of another user (EPERM): not abandoned.
        if (!maker || *maker == ::getpid() || ::kill(*maker, 0) == 0 || errno != ESRCH)
            continue;
        if (fs::is_directory(fs::symlink_status(entry.path(), ec)))
            removeTree(entry.path());
    }
}

TempDir::TempDir() {
    const fs::path parent = fs::temp_directory_path();
    removeAbandonedTempDirs(parent.string());
    std::string pattern = (parent / folderName(::getpid())).string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    removeTree(path_);
}

std::string TempDir::file(std::string_view name) const {
    return path_ + "/" + std::string(name);
}

std::string TempDir::write(std::string_view name, std::string_view bytes) const {
    const std::string path = file(name);
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), std::streamsize(bytes.size()));
    return path;
}

std::string TempDir::read(std::string_view name) const {
    std::ifstream in(file(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

ReadOnlyFolder::ReadOnlyFolder(std::string folder) : folder_(std::move(folder)) {
    ::chmod(folder_.c_str(), 0555);
    if (canCreateIn(folder_))
        immutable_ = setImmutable(folder_, true);
    enforced_ = !canCreateIn(folder_);
}

ReadOnlyFolder::~ReadOnlyFolder() {
    if (immutable_)
        setImmutable(folder_, false);
    ::chmod(folder_.c_str(), 0755);
}

} // namespace corvex::test
