#include "platform/InstanceLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvex::platform {
namespace {

std::string systemError(const std::string& what, int error) {
    return what + ": " + std::strerror(error);
}

// Empty text when folder is a real folder of this user that nobody else may write to.
std::string checkFolder(const std::string& folder) {
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) {
        if (errno != ENOENT || ::mkdir(folder.c_str(), 0700) != 0)
            return systemError(folder, errno);
        if (::lstat(folder.c_str(), &info) != 0)
            return systemError(folder, errno);
    }
    if (!S_ISDIR(info.st_mode))
        return folder + ": not a folder";
    if (info.st_uid != ::geteuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return folder + ": not this user's own folder";
    return {};
}

} // namespace

InstanceLock InstanceLock::acquire(const std::string& folder) {
    if (std::string error = checkFolder(folder); !error.empty())
        return InstanceLock(State::Failed, std::move(error));
    const std::string path = folder + "/corvex-writer.lock";
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!fd.valid())
        return InstanceLock(State::Failed, systemError(path, errno));
    int result;
    do {
        result = ::flock(fd.get(), LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0)
        return InstanceLock(State::Held, {}, std::move(fd));
    if (errno == EWOULDBLOCK)
        return InstanceLock(State::HeldByAnother, {});
    return InstanceLock(State::Failed, systemError(path, errno));
}

} // namespace corvex::platform
