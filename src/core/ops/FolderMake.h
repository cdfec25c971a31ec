#pragma once
// Vb_common.Folder_Make: makes sure a folder exists, making it and every folder above it.

#include <string>

namespace corvex {
class App;
}

namespace corvex::Vb_common {

// True when the folder exists or has been made. With ask, the user is asked first (the
// answer No makes nothing) and told when it cannot be made.
bool Folder_Make(App& app, const std::string& path, bool ask);

} // namespace corvex::Vb_common
