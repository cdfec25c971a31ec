#include "platform/ProgramFolder.h"

#include "platform/FileIo.h"

#include <filesystem>
#include <string_view>

namespace fs = std::filesystem;

namespace corvex::platform {
namespace {

// The source folder that a CMake build tree above executableFolder was configured from.
std::string sourceTreeOfBuild(fs::path folder) {
    constexpr std::string_view kKey = "CMAKE_HOME_DIRECTORY:INTERNAL=";
    for (int level = 0; level < 8 && !folder.empty(); ++level, folder = folder.parent_path()) {
        const FileContents cache = readFile((folder / "CMakeCache.txt").string());
        if (cache.status == FileContents::Status::Read) {
            std::string_view text = cache.bytes;
            const auto at = text.find(kKey);
            if (at == std::string_view::npos)
                return {};
            text.remove_prefix(at + kKey.size());
            return std::string(text.substr(0, text.find_first_of("\r\n")));
        }
        if (folder == folder.root_path())
            break;
    }
    return {};
}

} // namespace

std::string programFolder(const std::string& executablePath) {
    const fs::path executableFolder = fs::path(executablePath).parent_path();
    std::error_code error;
    const fs::path installed = executableFolder.parent_path() / "share" / "corvex-writer";
    if (fs::is_directory(installed, error))
        return fs::weakly_canonical(installed, error).string();
    if (const std::string source = sourceTreeOfBuild(executableFolder); !source.empty())
        return (fs::path(source) / "data").string();
    return executableFolder.string();
}

std::string executablePath() {
    std::error_code error;
    const fs::path path = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

} // namespace corvex::platform
