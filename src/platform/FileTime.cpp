#include "platform/FileTime.h"

#include <sys/stat.h>

namespace corvex::platform {

std::optional<LocalTime> modifiedLocalTime(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return localTimeOf(status.st_mtime);
}

} // namespace corvex::platform
