#pragma once
// The program's version as the windows show it (major.minor.revision). Keep it in step with
// project(... VERSION) in CMakeLists.txt.

namespace corvex {

struct ProgramVersion {
    static constexpr int Major = 0;
    static constexpr int Minor = 1;
    static constexpr int Revision = 0;
};

} // namespace corvex
