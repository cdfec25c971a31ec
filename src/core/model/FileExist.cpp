#include "core/model/FileExist.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvex::Vb_common {

bool File_Exist(const std::string& path) {
    if (path.empty())
        return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st {};
    const bool file = ::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
    ::close(fd);
    return file;
}

} // namespace corvex::Vb_common
