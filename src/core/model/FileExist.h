#pragma once
// Vb_common.File_Exist: whether a file can be opened for reading. Callers use it as the test
// whether a file exists.

#include <string>

namespace corvex::Vb_common {

// True when path names a file (not a folder) that can be opened for reading. The empty path,
// a folder, a missing file and one that cannot be read give false.
bool File_Exist(const std::string& path);

} // namespace corvex::Vb_common
