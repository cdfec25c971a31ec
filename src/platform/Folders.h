#pragma once
// The folders the program works with, fixed at start. Paths have no final "/"; an empty
// path means the folder could not be found.

#include <string>

namespace corvex::platform {

struct Folders {
    std::string documents; // the user's documents folder (the work folder goes below it)
    std::string program;   // the folder of device6.ini and the other shipped files
    std::string runtime;   // per-session files: the single-instance lock
};

} // namespace corvex::platform
