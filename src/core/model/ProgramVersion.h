#pragma once
// The program's version as the windows show it (major.minor.revision). Keep it in step with
// project(... VERSION) in CMakeLists.txt.

#include <string_view>

namespace corvex {

struct ProgramVersion {
    static constexpr int Major = 0;
    static constexpr int Minor = 1;
    static constexpr int Revision = 0;
    // The program's title: the name of its settings and the title of its message boxes.
    static constexpr std::string_view Title = "Corvex Writerv4";
    // What the version window says of the program besides its title and version.
    static constexpr std::string_view Description =
        "ＣＯＲＶＥＸライター用 ＰＩＣマイコン書込みソフトウエア";
    static constexpr std::string_view Comments = "Linux版 (Qt 6)";
};

} // namespace corvex
