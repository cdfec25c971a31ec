#include "tools/model/SourceNames.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace corvex::tools {

namespace fs = std::filesystem;

namespace {

std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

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

std::vector<std::string> hexFileSpellings(const std::string& hexPath) {
    const fs::path hex(hexPath);
    const fs::path folder = hex.parent_path();
    const std::string extension = lowerCase(hex.extension().string());
    std::vector<std::string> found;
    std::error_code error;
    fs::directory_iterator entry(folder.empty() ? fs::path(".") : folder, error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const fs::path name = entry->path().filename();
        std::error_code typeError;
        if (name.stem() == hex.stem() && lowerCase(name.extension().string()) == extension &&
            entry->is_regular_file(typeError))
            found.push_back((folder / name).string());
    }
    std::ranges::sort(found);
    return found;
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
