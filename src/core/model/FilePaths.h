#pragma once
// The folder of a file as the file commands store and show it.

#include <string>

namespace corvex {

// The folder that holds a file: its parent directory, without a final "/" ("" for a bare
// file name).
std::string folderOf(const std::string& path);

} // namespace corvex
