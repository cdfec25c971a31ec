#include "core/model/FilePaths.h"

#include <filesystem>

namespace corvex {

std::string folderOf(const std::string& path) {
    return std::filesystem::path(path).parent_path().string();
}

} // namespace corvex
