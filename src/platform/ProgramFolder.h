#pragma once
// Where the files shipped with the program are (App_Folder of the original).

#include <string>

namespace corvex::platform {

// The folder of device6.ini and the other shipped files, without a final "/":
// <prefix>/share/corvex-writer for an installed executable in <prefix>/bin (or any folder
// beside share/), the data/ folder of the source tree for a program run from its CMake build
// tree, else the executable's own folder.
std::string programFolder(const std::string& executablePath);

// The running executable's path; empty when the system does not say.
std::string executablePath();

} // namespace corvex::platform
