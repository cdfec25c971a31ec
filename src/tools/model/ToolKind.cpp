/*
 * Classifies a tool by the lowercased file name in its path and derives two things from that kind:
 * the source extension and whether a build is judged by its HEX file.
 */
#include "tools/model/ToolKind.h"

#include <algorithm>
#include <filesystem>

namespace corvex::tools {

ToolKind toolKindOf(const std::string& toolPath) {
    std::string name = std::filesystem::path(toolPath).filename().string();
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    // A name holding both substrings counts as Picc, because this test runs first.
    if (name.find("picc") != std::string::npos)
        return ToolKind::Picc;
    if (name.find("ccsc") != std::string::npos)
        return ToolKind::Ccsc;
    return ToolKind::Assembler;
}

std::string_view sourceExtension(ToolKind kind) {
    return kind == ToolKind::Assembler ? "asm" : "c";
}

bool judgedByHexFile(ToolKind kind) {
    return kind != ToolKind::Picc;
}

} // namespace corvex::tools
