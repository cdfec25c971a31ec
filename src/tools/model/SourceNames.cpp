#include "tools/model/SourceNames.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace corvex::tools {

namespace fs = std::filesystem;

std::string fileNameOf(const std::string& path) {
    return fs::path(path).filename().string();
}

std::string withExtension(const std::string& path, const std::string& extension) {
    return fs::path(path).replace_extension("." + extension).string();
}

std::string hexPathFor(const std::string& sourcePath) {
    return withExtension(sourcePath, "hex");
}

std::vector<std::string> sourceCandidates(const std::string& hexPath, ToolKind kind) {
    const std::string lower(sourceExtension(kind));
    std::string upper = lower;
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return {withExtension(hexPath, lower), withExtension(hexPath, upper)};
}

bool isToolFile(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error || !fs::is_regular_file(status))
        return false;
    const fs::perms execute =
        fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    return (status.permissions() & execute) != fs::perms::none;
}

} // namespace corvex::tools
